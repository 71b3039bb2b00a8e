// A command button: a push button, the default one drawn as such.

#include "ui/win32/NativeKinds.h"

namespace ksv::ui::win32 {
namespace {

class CommandButton final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  bool IsPushButton() const override { return true; }

  // With BS_NOTIFY the second click of a double click comes as BN_DOUBLECLICKED.
  void OnCommand(int code, const NotificationContext&) override {
    if (code == BN_CLICKED || code == BN_DOUBLECLICKED) Model().UserClick();
    if (code == BN_SETFOCUS) Model().HostGotFocus();
  }

 private:
  WindowStyles Styles(bool startsGroup) const override {
    return {L"BUTTON",
            static_cast<DWORD>((Model().Spec().isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                               BS_NOTIFY | WS_TABSTOP | (startsGroup ? WS_GROUP : 0)),
            0};
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeCommandButton(Control& control) {
  return std::make_unique<CommandButton>(control);
}

}  // namespace ksv::ui::win32
