#pragma once

#include "ui/Form.h"

namespace ksv::ui {

// Centres a window in the work area of its monitor (the screen less the taskbar), never beyond
// its left or top edge. Every window calls it before it is first shown.
void CenterForm(Form& form);

}  // namespace ksv::ui
