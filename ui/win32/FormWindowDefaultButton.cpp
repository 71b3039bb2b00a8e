// Which push button shows the default ring, as the dialog manager keeps it in a dialog box:
// the focused push button, else the form's default button, wherever else the focus is.

#include "ui/win32/FormWindow.h"

namespace ksv::ui::win32 {
namespace {

void SetButtonType(HWND button, UINT type) {
  const auto style = static_cast<UINT>(GetWindowLongW(button, GWL_STYLE));
  if ((style & BS_TYPEMASK) == type) return;
  // The button's other style bits (BS_NOTIFY) stay; only its type changes, redrawn at once.
  SendMessageW(button, BM_SETSTYLE, (style & 0xFFFF & ~BS_TYPEMASK) | type, TRUE);
}

}  // namespace

void FormWindow::ShowDefaultRing() {
  if (!form_) return;
  HWND focus = GetFocus();
  // A focus in another window (a message box, another form) leaves the ring where it was.
  if (!focus || GetAncestor(focus, GA_ROOT) != hwnd_) return;
  const NativeControl* focused = NativeOf(focus);
  const bool onPushButton = focused && focused->IsPushButton();
  for (size_t i = 0; i < natives_.size(); ++i) {
    const NativeControl* native = natives_[i].get();
    if (!native || !native->Hwnd() || !native->IsPushButton()) continue;
    const bool ring =
        onPushButton ? native == focused : ControlAt(i).Spec().isDefault && ControlAt(i).Showing();
    SetButtonType(native->Hwnd(), ring ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
  }
}

}  // namespace ksv::ui::win32
