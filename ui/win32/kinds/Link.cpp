// A link: the one label with a window of its own, a static control that takes the mouse
// (SS_NOTIFY) and shows the hand pointer. It takes no focus.

#include "ui/win32/NativeKinds.h"

namespace ksv::ui::win32 {
namespace {

class Link final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  bool TakesFocus() const override { return false; }

  // The second click of a double click sends no STN_CLICKED.
  void OnCommand(int code, const NotificationContext&) override {
    if (code == STN_CLICKED) Model().UserClick();
  }

 private:
  // A caption may hold "&", which must show as it is.
  WindowStyles Styles(bool startsGroup) const override {
    return {L"STATIC",
            SS_NOPREFIX |
                // SS_LEFT wraps long captions at word breaks, as SS_RIGHT and SS_CENTER do.
                AlignStyle(Model().Spec().align, SS_LEFT, SS_CENTER, SS_RIGHT) | SS_NOTIFY |
                static_cast<DWORD>(startsGroup ? WS_GROUP : 0),
            0};
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakeLink(Control& control) {
  return std::make_unique<Link>(control);
}

}  // namespace ksv::ui::win32
