// What a reader finds in a form window: the labels and frames that it draws, told to the
// form's accessible object (AccessibleForm.h), and the changes that it tells readers of; the
// questions that its children's windows answer; the link that the keyboard opens.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <unordered_set>

#include "platform/win32/Utf8.h"
#include "ui/NameLabel.h"
#include "ui/win32/AccessibleForm.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

const Control* FrameOf(const Control& control) {
  for (const Control* c = control.Parent(); c; c = c->Parent()) {
    if (c->Kind() == ControlKind::kFrame) return c;
  }
  return nullptr;
}

// The labels that name a box: they caption a box, not a row of values.
std::unordered_set<const Control*> BoxNameLabels(const Form& form) {
  std::unordered_set<const Control*> labels;
  for (const auto& control : form.Controls()) {
    if (IsDrawn(control->Spec()) || IsMenuKind(control->Kind())) continue;
    if (const Control* label = NameLabelOf(*control)) labels.insert(label);
  }
  return labels;
}

}  // namespace

std::vector<ReadableItem> FormWindow::VisibleReadableItems() const {
  std::vector<ReadableItem> items;
  if (!form_) return items;
  const std::unordered_set<const Control*> boxNames = BoxNameLabels(*form_);
  for (size_t i : drawOrder_) {
    const Native& native = natives_[i];
    const Control& control = ControlAt(i);
    const bool frame = control.Kind() == ControlKind::kFrame;
    // A label without a text shows nothing to read.
    if (!native.drawnShowing || (!frame && native.drawnText.empty())) continue;
    ReadableItem item;
    item.key = static_cast<int>(i);
    item.kind = frame ? ReadableKind::kFrame : ReadableKind::kLabel;
    item.text = ToUtf16(native.drawnText);
    item.at = native.drawnAt;
    const Control* around = FrameOf(control);
    if (around) item.frameKey = static_cast<int>(*IndexOf(*around));
    // A value stands right of the label that names its row.
    const Control* row = frame || boxNames.contains(&control) ? nullptr : NameLabelOf(control);
    if (row && row->Showing() && !row->Text().empty() && IsDrawn(row->Spec())) {
      item.rowCaption = ToUtf16(row->Text());
      if (around) item.frameCaption = ToUtf16(around->Text());
    }
    items.push_back(std::move(item));
  }
  return items;
}

// A reader asks for a box's, a list's or a combo box's accessible object: one named by its
// label; 0 for any other message, or when it has none.
LRESULT FormWindow::AnswerObjectQuery(FormWindow* self, HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) {
    return 0;
  }
  LRESULT named = 0;
  Dispatch(self, [&] { named = self->OnBoxObjectQuery(hwnd, wParam); });
  return named;
}

// Combo boxes and pictures: only a reader's question is ours.
LRESULT CALLBACK FormWindow::ReadProc(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  if (const LRESULT named = AnswerObjectQuery(self, hwnd, message, wParam, lParam)) return named;
  return self->CallClassProc(hwnd, message, wParam, lParam);
}

namespace {

bool IsPressKey(UINT message, WPARAM key) {
  return message == WM_KEYDOWN && (key == VK_RETURN || key == VK_SPACE);
}

// The dialog manager keeps Enter for the default button unless the focus asks for it.
LRESULT LinkDialogCode(LRESULT code, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (message && IsPressKey(message->message, message->wParam)) return code | DLGC_WANTMESSAGE;
  return code;
}

// A static control draws no focus: the link shows it as a button does, a dotted rectangle.
void DrawLinkFocus(HWND link) {
  HDC dc = GetDC(link);
  RECT inside{};
  GetClientRect(link, &inside);
  DrawFocusRect(dc, &inside);
  ReleaseDC(link, dc);
}

}  // namespace

// A link is a tab stop that Enter and Space open, as a click does.
LRESULT CALLBACK FormWindow::LinkProc(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  if (const LRESULT named = AnswerObjectQuery(self, hwnd, message, wParam, lParam)) return named;
  if (IsPressKey(message, wParam)) {
    Dispatch(self, [&] { self->OnBoxClicked(hwnd); });
    return 0;
  }
  const LRESULT result = self->CallClassProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_GETDLGCODE:
      return LinkDialogCode(result, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(hwnd, nullptr, TRUE);
      break;
    case WM_PAINT:
      if (GetFocus() == hwnd) DrawLinkFocus(hwnd);
      break;
    default:
      break;
  }
  return result;
}

LRESULT FormWindow::OnFormObjectQuery(WPARAM flags) const {
  HWND form = hwnd_;
  // Asked from the reader's side at any time later: the form may be gone.
  return FormClientObject(form, flags, [form] {
    const FormWindow* self = IsWindow(form) ? Of(form) : nullptr;
    return self ? self->VisibleReadableItems() : std::vector<ReadableItem>();
  });
}

void FormWindow::NotifyDrawnChange(size_t index, bool shownChanged, bool textChanged) const {
  // Nobody reads a window that does not show: its first show tells of all it holds.
  if (!(GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE)) return;
  const int key = static_cast<int>(index);
  if (shownChanged) {
    NotifyReadableChange(
        hwnd_, key,
        natives_[index].drawnShowing ? ReadableChange::kShown : ReadableChange::kHidden);
  } else if (textChanged && natives_[index].drawnShowing) {
    NotifyReadableChange(hwnd_, key, ReadableChange::kName);
  }
}

}  // namespace ksv::ui::win32
