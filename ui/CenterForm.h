#pragma once

#include "ui/Form.h"

namespace ksv::ui {

// Centres a window on the screen, never beyond its left or top edge. Every window calls it
// before it is first shown.
void CenterForm(Form& form);

}  // namespace ksv::ui
