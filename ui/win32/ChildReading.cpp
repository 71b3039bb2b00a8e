#include "ui/win32/ChildReading.h"

// After windows.h, which it needs.
#include <oleacc.h>

#include <utility>

#include "platform/win32/Utf8.h"
#include "ui/NameLabel.h"
#include "ui/win32/FormWindow.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

std::optional<std::wstring> TextOf(HWND child, const std::string& (Control::*part)() const) {
  const Control* control = FormWindow::ModelOfChild(child);
  if (!control || (control->*part)().empty()) return std::nullopt;
  return ToUtf16((control->*part)());
}

}  // namespace

bool AsksForClientObject(UINT message, LPARAM lParam) {
  return message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT;
}

std::optional<LRESULT> AnswerWith(HWND hwnd, WPARAM flags, BoxReading reading) {
  const LRESULT object = NamedClientObject(hwnd, flags, std::move(reading));
  if (!object) return std::nullopt;
  return object;
}

std::optional<std::wstring> LabelNameOf(HWND child) {
  const Control* control = FormWindow::ModelOfChild(child);
  const Control* label = control ? NameLabelOf(*control) : nullptr;
  if (!label) return std::nullopt;
  return ToUtf16(label->Text());
}

std::optional<std::wstring> ReadNameOf(HWND child) {
  return TextOf(child, &Control::ReadName);
}

std::optional<std::wstring> ReadDescriptionOf(HWND child) {
  return TextOf(child, &Control::ReadDescription);
}

std::optional<std::wstring> EntryTextOf(HWND child, long index) {
  const Control* control = FormWindow::ModelOfChild(child);
  if (!control || index < 0 || static_cast<size_t>(index) >= control->Entries().size()) {
    return std::nullopt;
  }
  const auto at = static_cast<size_t>(index);
  return ToUtf16(control->ReadEntry() ? control->ReadEntry()(at) : control->Entries()[at]);
}

std::optional<LRESULT> AnswerAsBox(const Control& control, HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam) {
  if (!AsksForClientObject(message, lParam)) return std::nullopt;
  BoxReading reading;
  if (!control.ReadName().empty()) {
    reading.name = [hwnd] { return ReadNameOf(hwnd); };
  } else if (NameLabelOf(control)) {
    reading.name = [hwnd] { return LabelNameOf(hwnd); };
  } else {
    return std::nullopt;
  }
  return AnswerWith(hwnd, wParam, std::move(reading));
}

}  // namespace ksv::ui::win32
