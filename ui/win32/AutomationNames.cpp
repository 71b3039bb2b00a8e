#include "ui/win32/AutomationNames.h"

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {

UniqueGlobalAtom NameWindow(HWND hwnd, std::string_view name) {
  const ATOM atom = GlobalAddAtomW(ksv::win32::ToUtf16(name).c_str());
  if (atom != 0)
    SetPropW(hwnd, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
  return UniqueGlobalAtom(atom);
}

void UnnameWindow(HWND hwnd) {
  RemovePropW(hwnd, kNameProperty);
}

std::string GlobalAtomText(ATOM atom) {
  wchar_t text[256] = {};
  const UINT length = GlobalGetAtomNameW(atom, text, 256);
  return ksv::win32::ToUtf8(std::wstring_view(text, length));
}

UINT MenuCommandMessage() {
  static const UINT message = RegisterWindowMessageW(L"KsvMenuCommand");
  return message;
}

std::wstring IdleEventName(DWORD processId) {
  return L"Local\\KsvIdle-" + std::to_wstring(processId);
}

}  // namespace ksv::ui::win32
