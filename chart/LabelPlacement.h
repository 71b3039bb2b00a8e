#pragma once
// Where a picture's labels go. Each label names the places it may take, best first, and the
// strokes it belongs to; it takes the first place that lies inside the picture, clear of every
// label placed before it and of every stroke but its own. A label with no such place is left
// out. Labels are placed in the order given, so the ones that matter most come first.

#include <optional>
#include <vector>

#include "drawing/Drawing.h"

namespace ksv {

// Pixels from left to right and top to bottom, the right and bottom edges excluded.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(PixelBox, PixelBox) = default;
};

// A line as it is drawn: through the middles of the pixels at its ends, `width` pixels thick.
// A dot is a stroke from its centre to its centre, as wide as the dot.
struct Stroke {
  Point from;
  Point to;
  int width = 1;
  int owner = 0;
};

struct LabelWish {
  std::vector<PixelBox> places;  // best first
  int owner = 0;                 // the strokes of this owner may run through it; 0 owns none
};

bool Overlap(const PixelBox& a, const PixelBox& b);
bool Crosses(const Stroke& stroke, const PixelBox& box);

// For each label, the index of the place it took, or nothing where none is free.
std::vector<std::optional<size_t>> PlaceLabels(const std::vector<LabelWish>& labels,
                                               const std::vector<Stroke>& strokes,
                                               const PixelBox& picture);

}  // namespace ksv
