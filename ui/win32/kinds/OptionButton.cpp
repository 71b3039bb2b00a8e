// An option button: a radio button that the model checks, never the button itself, in a group
// with the option buttons right after it in the same container.

#include "ui/win32/NativeKinds.h"

namespace ksv::ui::win32 {
namespace {

class OptionButton final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  void Apply(Change change) override {
    NativeControl::Apply(change);
    if (change == Change::kValue) Check();
  }

  // A label between two option buttons, drawn or not, ends their group.
  bool ContinuesGroupOf(const Control& previous) const override {
    return previous.Kind() == ControlKind::kOptionButton && previous.Parent() == Model().Parent();
  }

  // The arrow keys choose the option button they move to. Some systems report that focus as
  // BN_CLICKED, some do not; so it is chosen at BN_SETFOCUS, and no focus that the program or
  // the window's activation gives counts as a click.
  void OnCommand(int code, const NotificationContext& context) override {
    if (code == BN_CLICKED && !context.focusOnly && !context.arrowKey) Model().UserClick();
    if (code == BN_SETFOCUS) {
      Model().HostGotFocus();
      if (context.arrowKey && !Model().Value()) Model().UserArrowedTo();
    }
  }

 private:
  // Not an auto radio button: the model decides which one is checked. BS_NOTIFY brings
  // BN_SETFOCUS. The first of a group is its tab stop.
  WindowStyles Styles(bool startsGroup) const override {
    return {
        L"BUTTON",
        static_cast<DWORD>(BS_RADIOBUTTON | BS_NOTIFY | (startsGroup ? WS_GROUP | WS_TABSTOP : 0)),
        0};
  }

  // Checking only: an unchecked option button would lose the tab stop it opens its group with.
  void Made(const RECT&) override {
    if (Model().Value()) Check();
  }

  void Check() {
    SendMessageW(Hwnd(), BM_SETCHECK, Model().Value() ? BST_CHECKED : BST_UNCHECKED, 0);
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeOptionButton(Control& control) {
  return std::make_unique<OptionButton>(control);
}

}  // namespace ksv::ui::win32
