#include "ui/win32/NativeKinds.h"

#include "ui/win32/DrawnControls.h"

namespace ksv::ui::win32 {

std::unique_ptr<NativeControl> MakeNativeControl(Control& control) {
  if (IsDrawn(control.Spec())) return nullptr;
  switch (control.Kind()) {
    case ControlKind::kTextBox:
      return MakeTextBox(control);
    case ControlKind::kComboBox:
      return MakeComboBox(control);
    case ControlKind::kListBox:
      return MakeListBox(control);
    case ControlKind::kOptionButton:
      return MakeOptionButton(control);
    case ControlKind::kCommandButton:
      return MakeCommandButton(control);
    case ControlKind::kLabel:
      return MakeLink(control);
    case ControlKind::kPicture:
      return MakePictureControl(control);
    case ControlKind::kFrame:
    case ControlKind::kMenu:
    case ControlKind::kSeparator:
      break;
  }
  return nullptr;
}

}  // namespace ksv::ui::win32
