#include "ui/win32/NativeState.h"

#include <string>

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

// The model counts UTF-8 bytes; the edit control counts UTF-16 units.
WPARAM Utf16Offset(const std::string& text, int byteOffset) {
  return ToUtf16(std::string_view(text).substr(0, static_cast<size_t>(byteOffset))).size();
}

}  // namespace

void ApplyText(HWND hwnd, const Control& control) {
  // Writing an unchanged text would still move the caret of a box to its start.
  if (ksv::win32::WindowText(hwnd) == control.Text()) return;
  SetWindowTextW(hwnd, ToUtf16(control.Text()).c_str());
}

int ChosenEntry(HWND hwnd, UINT getCurrent) {
  const LRESULT index = SendMessageW(hwnd, getCurrent, 0, 0);
  return index < 0 ? -1 : static_cast<int>(index);
}

std::pair<WPARAM, WPARAM> SelectionInUtf16(const Control& control) {
  const std::string& text = control.Text();
  return {Utf16Offset(text, control.SelStart()),
          Utf16Offset(text, control.SelStart() + control.SelLength())};
}

}  // namespace ksv::ui::win32
