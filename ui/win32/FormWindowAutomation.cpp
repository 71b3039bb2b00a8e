// The form window's answers to the driver's questions (AutomationProtocol.h); a list box answers
// for its entries itself (kinds/ListBox.cpp).

#include <windows.h>

#include "ui/win32/AutomationNames.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {

std::optional<LRESULT> FormWindow::AnswerAutomation(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == MenuCommandMessage()) return OnMenuCommandQuery(wParam);
  if (message == MenuCaptionMessage()) {
    return OnMenuCaptionQuery(wParam, reinterpret_cast<HWND>(lParam));
  }
  if (message == ControlQueryMessage()) {
    return OnControlQuery(wParam, reinterpret_cast<HWND>(lParam));
  }
  return std::nullopt;
}

LRESULT FormWindow::OnMenuCommandQuery(WPARAM atom) const {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  // A hidden item is not on the menu bar: nothing can choose it.
  if (!control || control->Kind() != ControlKind::kMenu || !control->Showing()) return 0;
  return CommandId(*IndexOf(*control));
}

LRESULT FormWindow::OnMenuCaptionQuery(WPARAM atom, HWND replyTo) const {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  if (!control || !IsMenuKind(control->Kind())) return 0;
  if (!SendTextReply(replyTo, hwnd_, control->Text())) return 0;
  return kMenuItemExists | (control->Showing() ? kMenuItemShown : 0);
}

LRESULT FormWindow::OnControlQuery(WPARAM atom, HWND replyTo) {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  if (!control || IsMenuKind(control->Kind())) return 0;
  // The asker looks for the window next: it must be there.
  MakeAllControls();
  const bool shown = control->Showing() && IsWindowVisible(hwnd_);
  const LRESULT found = kControlExists | (shown ? kControlShown : 0);
  const NativeControl* native = natives_[*IndexOf(*control)].get();
  if (native && native->Hwnd()) return found | kControlHasWindow;
  return SendTextReply(replyTo, hwnd_, control->Text()) ? found : 0;
}

}  // namespace ksv::ui::win32
