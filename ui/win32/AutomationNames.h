#pragma once
// How another process (the scenario driver) finds our windows and menus by their model names.
//
// - Every form window and every native control carries the window property "KsvName": a
//   global atom (GlobalGetAtomNameW) of the form's or the control's name.
// - A form window answers the registered message "KsvMenuCommand" (wParam: a global atom of
//   a menu control's name) with the WM_COMMAND id that choosing that menu item sends, or 0.
// - Just before the program's message loop starts, after the startup code has run, the named
//   manual-reset event "Local\KsvIdle-<process id>" is set (see Win32Host::Run).

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/win32/Handles.h"

namespace ksv::ui::win32 {

inline constexpr wchar_t kNameProperty[] = L"KsvName";

// The atom stays as long as the returned owner; remove the property before it goes.
UniqueGlobalAtom NameWindow(HWND hwnd, std::string_view name);
void UnnameWindow(HWND hwnd);

std::string GlobalAtomText(ATOM atom);
UINT MenuCommandMessage();
std::wstring IdleEventName(DWORD processId);

}  // namespace ksv::ui::win32
