#pragma once
// The makeup of the main window as designed: every control, its place and its caption.

#include <vector>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ksv {

ui::FormSpec MainFormSpec();
// Frames come before their contents, and the boxes and buttons stand in tab order.
std::vector<ui::ControlSpec> MainFormControls();

}  // namespace ksv
