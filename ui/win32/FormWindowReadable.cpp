// What a reader finds in a form window: the labels and frames that its drawn layer shows,
// told to the form's accessible object (AccessibleForm.h), and the changes that the layer
// reports, told to readers as WinEvents. Its children answer for themselves (ChildReading.h).

#include <windows.h>

#include <unordered_set>

#include "platform/win32/Utf8.h"
#include "ui/NameLabel.h"
#include "ui/win32/AccessibleForm.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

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
  for (const DrawnLayer::Item* drawn : drawn_.VisibleItems()) {
    const Control& control = *drawn->control;
    const bool frame = control.Kind() == ControlKind::kFrame;
    // A label without a text shows nothing to read.
    if (!frame && drawn->text.empty()) continue;
    ReadableItem item;
    item.key = static_cast<int>(*IndexOf(control));
    item.kind = frame ? ReadableKind::kFrame : ReadableKind::kLabel;
    item.text = ToUtf16(drawn->text);
    item.at = drawn->at;
    if (drawn->frame) item.frameKey = static_cast<int>(*IndexOf(*drawn->frame));
    // A value stands right of the label that names its row.
    const Control* row = frame || boxNames.contains(&control) ? nullptr : NameLabelOf(control);
    if (row && row->Showing() && !row->Text().empty() && IsDrawn(row->Spec())) {
      item.rowCaption = ToUtf16(row->Text());
      if (drawn->frame) item.frameCaption = ToUtf16(drawn->frame->Text());
    }
    items.push_back(std::move(item));
  }
  return items;
}

LRESULT FormWindow::OnFormObjectQuery(WPARAM flags) const {
  HWND form = hwnd_;
  // Asked from the reader's side at any time later: the form may be gone.
  return FormClientObject(form, flags, [form] {
    const FormWindow* self = IsWindow(form) ? Of(form) : nullptr;
    return self ? self->VisibleReadableItems() : std::vector<ReadableItem>();
  });
}

// A reader says the alert's object: a drawn label as the form's child, a native control as
// its own window's object. Nothing while the window does not show.
void FormWindow::Announce(const Control& control) const {
  if (!(GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) || !control.Showing()) return;
  if (IsDrawn(control.Spec())) {
    NotifyReadableChange(hwnd_, static_cast<int>(*IndexOf(control)), ReadableChange::kAlert);
    return;
  }
  const NativeControl* native = natives_[*IndexOf(control)].get();
  if (native && native->Hwnd()) {
    NotifyWinEvent(EVENT_SYSTEM_ALERT, native->Hwnd(), OBJID_CLIENT, CHILDID_SELF);
  }
}

void FormWindow::NotifyDrawnChange(const DrawnLayer::Item& item,
                                   DrawnLayer::ItemChange change) const {
  // Nobody reads a window that does not show: its first show tells of all it holds.
  if (!(GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE)) return;
  const int key = static_cast<int>(*IndexOf(*item.control));
  switch (change) {
    case DrawnLayer::ItemChange::kText:
      NotifyReadableChange(hwnd_, key, ReadableChange::kName);
      break;
    case DrawnLayer::ItemChange::kShown:
      NotifyReadableChange(hwnd_, key, ReadableChange::kShown);
      break;
    case DrawnLayer::ItemChange::kHidden:
      NotifyReadableChange(hwnd_, key, ReadableChange::kHidden);
      break;
  }
}

}  // namespace ksv::ui::win32
