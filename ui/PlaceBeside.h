#pragma once
// Where a window that explains another one opens: beside it, so that what it explains stays in
// sight, and always on the work area of that window's monitor. In twips.

#include "common/Centering.h"
#include "ui/Form.h"
#include "ui/Geometry.h"

namespace ksv::ui {

// Between the two frames, so that they read as two windows.
inline constexpr int kBesideGap = 120;

// To the right of the owner, else to its left, else below, else above, each lined up with the
// owner's near edge and moved inside the work area; the first of those that leaves the owner
// uncovered. When none does, the one that covers the least of the owner's visible part, the
// earlier on a tie. A window larger than the work area sits at its left or top edge.
Position BesidePosition(Rect workArea, Rect owner, Size window);

// Places the form beside the owner's window, on the owner's monitor.
void PlaceBeside(Form& form, Form& owner);

}  // namespace ksv::ui
