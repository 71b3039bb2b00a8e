#include "ui/win32/NativeState.h"

#include <string>
#include <vector>

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

bool IsCombo(const Control& control) {
  return control.Kind() == ControlKind::kComboBox;
}

bool HasEntries(const Control& control) {
  return IsCombo(control) || control.Kind() == ControlKind::kListBox;
}

// The model counts UTF-8 bytes; the edit control counts UTF-16 units.
WPARAM Utf16Offset(const std::string& text, int byteOffset) {
  return ToUtf16(std::string_view(text).substr(0, static_cast<size_t>(byteOffset))).size();
}

constexpr int kVisibleEntries = 10;

void ApplyComboEntries(HWND combo, const std::vector<std::string>& entries,
                       std::vector<std::string>& shown) {
  // Keep the entries that still agree, so that a list that only grew is only appended to.
  size_t same = 0;
  while (same < shown.size() && same < entries.size() && shown[same] == entries[same]) ++same;
  while (shown.size() > same) {
    shown.pop_back();
    SendMessageW(combo, CB_DELETESTRING, shown.size(), 0);
  }
  for (size_t i = same; i < entries.size(); ++i) {
    const std::wstring entry = ToUtf16(entries[i]);
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
    shown.push_back(entries[i]);
  }
}

}  // namespace

void ApplyText(HWND hwnd, const Control& control) {
  // Writing an unchanged text would still move the caret of a box to its start.
  if (ksv::win32::WindowText(hwnd) == control.Text()) return;
  SetWindowTextW(hwnd, ToUtf16(control.Text()).c_str());
}

void ApplyValue(HWND hwnd, const Control& control) {
  if (control.Kind() != ControlKind::kOptionButton) return;
  SendMessageW(hwnd, BM_SETCHECK, control.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void ApplyEntries(HWND hwnd, const Control& control, std::vector<std::string>& shown) {
  if (!HasEntries(control)) return;
  const bool combo = IsCombo(control);
  if (combo) {
    ApplyComboEntries(hwnd, control.Entries(), shown);
  } else {
    // Owner-drawn without data: the count is all it holds, and every entry draws afresh.
    SendMessageW(hwnd, LB_SETCOUNT, control.Entries().size(), 0);
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  if (ChosenIndex(hwnd, control) != control.ListIndex()) ApplyListIndex(hwnd, control);
  if (combo) ApplyText(hwnd, control);
}

void ApplyListIndex(HWND hwnd, const Control& control) {
  if (!HasEntries(control)) return;
  SendMessageW(hwnd, IsCombo(control) ? CB_SETCURSEL : LB_SETCURSEL,
               static_cast<WPARAM>(control.ListIndex()), 0);
}

void ApplySelection(HWND hwnd, const Control& control) {
  const std::string& text = control.Text();
  const WPARAM start = Utf16Offset(text, control.SelStart());
  const WPARAM end = Utf16Offset(text, control.SelStart() + control.SelLength());
  if (control.IsBox()) {
    SendMessageW(hwnd, EM_SETSEL, start, static_cast<LPARAM>(end));
  } else if (IsCombo(control)) {
    SendMessageW(hwnd, CB_SETEDITSEL, 0, MAKELPARAM(start, end));
  }
}

int ChosenIndex(HWND hwnd, const Control& control) {
  const LRESULT index = SendMessageW(hwnd, IsCombo(control) ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
  return index < 0 ? -1 : static_cast<int>(index);
}

int ComboListHeight(HWND combo) {
  const LRESULT itemHeight = SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0);
  const int item = itemHeight > 0 ? static_cast<int>(itemHeight) : 16;
  return kVisibleEntries * item + 2;
}

}  // namespace ksv::ui::win32
