#pragma once
// The label that names a box for a screen reader, as a user reads the window: the nearest
// label of the same container that stands to the box's left, on its line.

#include "ui/Control.h"

namespace ksv::ui {

// nullptr when no label names it.
const Control* NameLabelOf(const Control& box);

}  // namespace ksv::ui
