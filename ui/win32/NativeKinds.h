#pragma once
// The native control classes, one for each kind of control that has a window of its own. A
// new kind is one new class, in a file of its own with its Make function, and one row in
// MakeNativeControl.

#include <memory>

#include "ui/Control.h"
#include "ui/win32/NativeControl.h"

namespace ksv::ui::win32 {

// The control's native class; null for a control without a window of its own: a menu item, a
// frame, a label that is no link (the form draws those two, DrawnLayer.h).
std::unique_ptr<NativeControl> MakeNativeControl(Control& control);

std::unique_ptr<NativeControl> MakeTextBox(Control& control);
std::unique_ptr<NativeControl> MakeComboBox(Control& control);
std::unique_ptr<NativeControl> MakeListBox(Control& control);
std::unique_ptr<NativeControl> MakeOptionButton(Control& control);
std::unique_ptr<NativeControl> MakeCommandButton(Control& control);
std::unique_ptr<NativeControl> MakeLink(Control& control);
std::unique_ptr<NativeControl> MakePictureControl(Control& control);

}  // namespace ksv::ui::win32
