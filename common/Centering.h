#pragma once
// The rule by which every window centres itself on the screen, in twips.

namespace ksv {

struct Position {
  int left = 0;
  int top = 0;
};

// Half the free space on each axis, rounded to the nearest twip with halves to even, and never
// negative: a window larger than the screen sits at its left or top edge.
Position CenteredPosition(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

}  // namespace ksv
