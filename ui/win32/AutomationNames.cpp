#include "ui/win32/AutomationNames.h"

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {

ksv::win32::UniqueGlobalAtom NameWindow(HWND hwnd, std::string_view name) {
  const ATOM atom = GlobalAddAtomW(ksv::win32::ToUtf16(name).c_str());
  if (atom != 0)
    SetPropW(hwnd, kNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(atom)));
  return ksv::win32::UniqueGlobalAtom(atom);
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
  static const UINT message = RegisterWindowMessageW(automation::kMenuCommandMessage);
  return message;
}

UINT MenuCaptionMessage() {
  static const UINT message = RegisterWindowMessageW(automation::kMenuCaptionMessage);
  return message;
}

UINT ListTextMessage() {
  static const UINT message = RegisterWindowMessageW(automation::kListTextMessage);
  return message;
}

UINT ControlQueryMessage() {
  static const UINT message = RegisterWindowMessageW(automation::kControlMessage);
  return message;
}

bool SendTextReply(HWND to, HWND from, std::string_view text) {
  if (!to || !IsWindow(to)) return false;
  std::wstring wide = ksv::win32::ToUtf16(text);
  COPYDATASTRUCT data{kTextReplyTag, static_cast<DWORD>(wide.size() * sizeof(wchar_t)),
                      wide.data()};
  DWORD_PTR ignored = 0;
  // Blocking: nothing else reaches this program while the asking one copies the text.
  return SendMessageTimeoutW(to, WM_COPYDATA, reinterpret_cast<WPARAM>(from),
                             reinterpret_cast<LPARAM>(&data), SMTO_BLOCK | SMTO_ABORTIFHUNG, 5000,
                             &ignored) != 0;
}

LRESULT ReplyWithEntry(HWND list, const std::vector<std::string>& entries, WPARAM index,
                       HWND replyTo) {
  if (index >= entries.size()) return 0;
  return SendTextReply(replyTo, list, entries[index]) ? 1 : 0;
}

}  // namespace ksv::ui::win32
