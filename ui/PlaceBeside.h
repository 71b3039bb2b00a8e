#pragma once
// Where a window that explains another one opens: beside it, so that what it explains stays in
// sight, and always on the work area of that window's monitor. In twips.

#include "common/Centering.h"
#include "ui/Form.h"
#include "ui/Geometry.h"

namespace ksv::ui {

// Between the two frames, so that they read as two windows.
inline constexpr int kBesideGap = 120;

// The window's outer rectangle. To the right of the owner, else to its left, else below, else
// above, each lined up with the owner's near edge and moved inside the work area: the first of
// those that leaves the owner uncovered, at the window's size. Where none does, the room on the
// work area right of, left of, below or above the owner's controls (its frame and margins may
// be covered), the window made smaller where that room is: the largest such window that is at
// least `least` each way, the earlier on a tie. Where no room holds that, the window at its
// size where it covers the least of the owner's visible part, the earlier on a tie; a window
// larger than the work area sits at its left or top edge. `controls` is the box around the
// owner's controls, on the screen.
Rect BesidePlace(Rect workArea, Rect owner, Rect controls, Size window, Size least);

// Places the form beside the owner's window, on the owner's monitor, sized down to the room
// there is (never below `least`) where it would cover the owner's controls.
void PlaceBeside(Form& form, Form& owner, Size least);

}  // namespace ksv::ui
