#pragma once
// Short ways to write the rows of a form's layout table.

#include <string>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ksv::ui {

// A frame, label, option button or command button: its caption in the caption font.
ControlSpec Captioned(ControlKind kind, std::string name, std::string parent, std::string text,
                      Rect bounds);
ControlSpec CommandButton(std::string name, std::string caption, Rect bounds);
// A text, combo or list box, in the default font.
ControlSpec Box(ControlKind kind, std::string name, std::string parent, Rect bounds);

// A window that is not resized: a fixed border, no minimise or maximise button.
FormSpec FixedWindow(std::string name, std::string caption, Size clientSize);

}  // namespace ksv::ui
