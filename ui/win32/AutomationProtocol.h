#pragma once
// The automation protocol: how another process (the scenario driver, the Wine test programs,
// the benchmarks) finds the program's windows and menus by their model names. Names and
// numbers only, so that the driver includes it without linking any of the program's code.
//
// - Every form window and every native control carries the window property "KsvName": a
//   global atom (GlobalGetAtomNameW) of the form's or the control's name.
// - A form window answers the registered message "KsvMenuCommand" (wParam: a global atom of
//   a menu control's name) with the WM_COMMAND id that choosing that menu item sends, or 0
//   when it has no such item or the item does not show.
// - A form window answers "KsvMenuCaption" (wParam: a global atom of a menu control's name;
//   lParam: a window of the asking process) with 0 when it has no such menu item; else it
//   first sends that window the item's caption as a text reply (below), then returns
//   kMenuItemExists, plus kMenuItemShown when the item shows (it and every menu above it
//   are visible).
// - A form window answers "KsvControl" (wParam: a global atom of a control's name; lParam: a
//   window of the asking process) about a control that is no menu item, once it has made every
//   control that it makes a window for: 0 when it has no such control; else kControlExists,
//   plus kControlShown when the control shows on the shown form, plus kControlHasWindow when
//   the control has its own window, which the asker then finds by its "KsvName". For a control
//   that the form draws itself (a label, a frame) it first sends its caption as a text reply.
// - A list box answers "KsvListText" (wParam: an entry's index; lParam: a window of the
//   asking process) by sending that window the entry's text as a text reply and returning 1,
//   or with 0 when it has no such entry. The host's list boxes are owner-drawn without data,
//   so LB_GETTEXT has nothing to give.
// - A text reply is WM_COPYDATA, sent before the message returns: dwData kTextReplyTag, the
//   text in UTF-16 without a terminating null. A reply of any length crosses this way, and no
//   global atom is left behind, nor found with another case (atoms ignore case).
// - Just before the program's message loop starts, after the startup code has run, the named
//   manual-reset event "Local\KsvIdle-<process id>" is set (see Win32Host::Run).

#include <windows.h>

#include <string>

namespace ksv::automation {

// The window class of every form window.
inline constexpr wchar_t kFormClassName[] = L"KsvForm";
// The window class of a picture control, which a benchmark finds the chart by.
inline constexpr wchar_t kPictureClassName[] = L"KsvPicture";
inline constexpr wchar_t kNameProperty[] = L"KsvName";
inline constexpr wchar_t kMenuCommandMessage[] = L"KsvMenuCommand";
inline constexpr wchar_t kMenuCaptionMessage[] = L"KsvMenuCaption";
inline constexpr wchar_t kListTextMessage[] = L"KsvListText";
inline constexpr wchar_t kControlMessage[] = L"KsvControl";
inline constexpr ULONG_PTR kTextReplyTag = 0x4B535654;  // "KSVT"
inline constexpr LRESULT kMenuItemExists = 1;
inline constexpr LRESULT kMenuItemShown = 2;
inline constexpr LRESULT kControlExists = 1;
inline constexpr LRESULT kControlShown = 2;
inline constexpr LRESULT kControlHasWindow = 4;

inline std::wstring IdleEventName(DWORD processId) {
  return L"Local\\KsvIdle-" + std::to_wstring(processId);
}

}  // namespace ksv::automation
