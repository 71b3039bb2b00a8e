// A picture: a window of the program's own class that asks the model for its drawing as it
// paints (PictureWindow.h).

#include "ui/win32/NativeKinds.h"
#include "ui/win32/PictureWindow.h"

namespace ksv::ui::win32 {
namespace {

class PictureControl final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  void Apply(Change change) override {
    NativeControl::Apply(change);
    if (change == Change::kPicture) RepaintPicture(Hwnd());
  }

 private:
  WindowStyles Styles(bool startsGroup) const override {
    return {kPictureClassName, static_cast<DWORD>(startsGroup ? WS_GROUP : 0), 0};
  }

  void Made(const RECT&) override { AttachPicture(Hwnd(), Model()); }
};

}  // namespace

std::unique_ptr<NativeControl> MakePictureControl(Control& control) {
  return std::make_unique<PictureControl>(control);
}

}  // namespace ksv::ui::win32
