// A picture: a window of the program's own class that asks the model for its drawing as it
// paints (PictureWindow.h). Subclassed so that a reader hears it as a graphic, with the name
// and description that the program gives it.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include "ui/win32/ChildReading.h"
#include "ui/win32/FormWindow.h"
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

  std::optional<LRESULT> BeforeClass(UINT message, WPARAM wParam, LPARAM lParam,
                                     bool attached) override {
    if (!attached || !AsksForClientObject(message, lParam)) return std::nullopt;
    HWND picture = Hwnd();
    BoxReading reading;
    reading.role = ROLE_SYSTEM_GRAPHIC;
    reading.name = [picture] { return ReadNameOf(picture); };
    reading.description = [picture] { return ReadDescriptionOf(picture); };
    return AnswerWith(picture, wParam, std::move(reading));
  }

 private:
  WindowStyles Styles(bool startsGroup) const override {
    return {kPictureClassName, static_cast<DWORD>(startsGroup ? WS_GROUP : 0), 0};
  }

  void Made(const RECT&) override {
    AttachPicture(Hwnd(), Model());
    Subclass(FormWindow::ChildProc);
  }
};

}  // namespace

std::unique_ptr<NativeControl> MakePictureControl(Control& control) {
  return std::make_unique<PictureControl>(control);
}

}  // namespace ksv::ui::win32
