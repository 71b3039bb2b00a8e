// A text box: an edit field, subclassed so that a click in it runs its Click, a multi-line one
// leaves Esc to the form's cancel button and Tab to the dialog manager (and a read-only one
// Enter to the default button), and
// a reader names it by its label or a name of the program's own.

#include "platform/win32/Utf8.h"
#include "ui/win32/ChildReading.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeKinds.h"
#include "ui/win32/NativeState.h"

namespace ksv::ui::win32 {
namespace {

// A multi-line box wants every key, Enter, Esc and Tab included. Esc and Tab edit nothing in
// any of ours, so they press the form's cancel button and leave the box; Enter begins a new
// line where the box can be edited, and presses the default button where it cannot.
LRESULT MultiLineDialogCode(HWND box, LRESULT code, LPARAM lParam) {
  const LONG_PTR style = GetWindowLongPtrW(box, GWL_STYLE);
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (!(style & ES_MULTILINE) || !message || message->message != WM_KEYDOWN) return code;
  const bool leaves = message->wParam == VK_ESCAPE || message->wParam == VK_TAB ||
                      (message->wParam == VK_RETURN && (style & ES_READONLY));
  return leaves ? code & ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE) : code;
}

class TextBox final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  void Apply(Change change) override {
    NativeControl::Apply(change);
    if (change == Change::kSelection) Select();
  }

  void OnCommand(int code, const NotificationContext& context) override {
    if (code == EN_CHANGE && !context.programChange) {
      Model().UserEditedText(ksv::win32::WindowText(Hwnd()));
    }
    if (code == EN_SETFOCUS) Model().HostGotFocus();
  }

  // A read-only box keeps the white of a box rather than the grey of a caption.
  LRESULT OnColour(HDC dc, const FormColours&) const override {
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }

  // A reader asks for the box's accessible object: one named for it.
  std::optional<LRESULT> BeforeClass(UINT message, WPARAM wParam, LPARAM lParam,
                                     bool attached) override {
    if (!attached) return std::nullopt;
    return AnswerAsBox(Model(), Hwnd(), message, wParam, lParam);
  }

  // Its Click runs when a mouse click in it ends.
  LRESULT AfterClass(UINT message, WPARAM, LPARAM lParam, LRESULT result, bool attached) override {
    if (message == WM_GETDLGCODE) return MultiLineDialogCode(Hwnd(), result, lParam);
    if (message == WM_LBUTTONUP && attached) Model().UserClick();
    return result;
  }

 private:
  WindowStyles Styles(bool startsGroup) const override {
    const ControlSpec& spec = Model().Spec();
    DWORD style = WS_TABSTOP | AlignStyle(spec.align, ES_LEFT, ES_CENTER, ES_RIGHT) |
                  (startsGroup ? WS_GROUP : 0);
    // Without ES_AUTOHSCROLL a multi-line box wraps its lines.
    style |= spec.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | (spec.scrollBar ? WS_VSCROLL : 0)
                            : ES_AUTOHSCROLL;
    if (spec.readOnly) style |= ES_READONLY;
    return {L"EDIT", style, WS_EX_CLIENTEDGE};
  }

  void Made(const RECT&) override {
    // What the program selected before the box was made.
    if (Model().SelStart() != 0 || Model().SelLength() != 0) Select();
    Subclass(FormWindow::ChildProc);
  }

  void Select() {
    const auto [start, end] = SelectionInUtf16(Model());
    SendMessageW(Hwnd(), EM_SETSEL, start, static_cast<LPARAM>(end));
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeTextBox(Control& control) {
  return std::make_unique<TextBox>(control);
}

}  // namespace ksv::ui::win32
