// The text boxes and list boxes of a form, subclassed by the form's own procedures: a box's
// click, its keys in a dialog, its accessible name (its name label's caption), and a list's
// answer to the driver.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include "platform/win32/Utf8.h"
#include "ui/NameLabel.h"
#include "ui/win32/AccessibleBox.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/FormWindow.h"

namespace ksv::ui::win32 {

using ksv::win32::ToUtf16;

namespace {

// A multi-line box wants every key, Enter and Esc included; one that cannot be edited has no
// use for them, so there they press the form's default and cancel buttons.
LRESULT ReadOnlyDialogCode(HWND box, LRESULT code, LPARAM lParam) {
  const LONG_PTR style = GetWindowLongPtrW(box, GWL_STYLE);
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if ((style & (ES_MULTILINE | ES_READONLY)) != (ES_MULTILINE | ES_READONLY) || !message ||
      message->message != WM_KEYDOWN ||
      (message->wParam != VK_RETURN && message->wParam != VK_ESCAPE)) {
    return code;
  }
  return code & ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
}

}  // namespace

// Text boxes run their Click when a mouse click in them ends.
LRESULT CALLBACK FormWindow::BoxProc(HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  // Its form is going away: the box is a plain box again.
  if (!self) return CallOwnClassProc(hwnd, message, wParam, lParam);
  // A reader asks for the box's accessible object: one named by the box's label.
  if (message == WM_GETOBJECT && static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
    LRESULT named = 0;
    Dispatch(self, [&] { named = self->OnBoxObjectQuery(hwnd, wParam); });
    if (named) return named;
  }
  const LRESULT result = self->CallClassProc(hwnd, message, wParam, lParam);
  if (message == WM_GETDLGCODE) return ReadOnlyDialogCode(hwnd, result, lParam);
  if (message == WM_LBUTTONUP) Dispatch(self, [&] { self->OnBoxClicked(hwnd); });
  return result;
}

// A list box answers the driver's "KsvListText"; the rest is the list box's own.
LRESULT CALLBACK FormWindow::ListProc(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  if (!self) return CallOwnClassProc(hwnd, message, wParam, lParam);
  if (message != ListTextMessage()) return self->CallClassProc(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  Dispatch(self,
           [&] { result = self->OnListTextQuery(hwnd, wParam, reinterpret_cast<HWND>(lParam)); });
  return result;
}

LRESULT FormWindow::OnBoxObjectQuery(HWND box, WPARAM flags) const {
  const Control* control = form_ ? ControlOf(box) : nullptr;
  if (!control || !NameLabelOf(*control)) return 0;
  return NamedClientObject(box, flags, [box] { return BoxName(box); });
}

std::optional<std::wstring> FormWindow::BoxName(HWND box) {
  // Asked from the reader's side at any time later: the box or its form may be gone.
  HWND parent = IsWindow(box) ? GetParent(box) : nullptr;
  wchar_t className[32] = {};
  if (!parent || !GetClassNameW(parent, className, 32) || lstrcmpW(className, kClassName) != 0) {
    return std::nullopt;
  }
  const FormWindow* self = Of(parent);
  const Control* control = self && self->form_ ? self->ControlOf(box) : nullptr;
  const Control* label = control ? NameLabelOf(*control) : nullptr;
  if (!label) return std::nullopt;
  return ToUtf16(label->Text());
}

void FormWindow::OnBoxClicked(HWND box) {
  if (!form_) return;
  const std::optional<size_t> index = IndexOfId(GetDlgCtrlID(box));
  if (index && natives_[*index].hwnd == box) ControlAt(*index).UserClick();
}

}  // namespace ksv::ui::win32
