#include "chart/LabelPlacement.h"

#include <algorithm>

namespace ksv {
namespace {

bool Inside(const PixelBox& inner, const PixelBox& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

bool Free(const PixelBox& place, int owner, const std::vector<PixelBox>& taken,
          const std::vector<Stroke>& strokes) {
  return std::none_of(taken.begin(), taken.end(),
                      [&](const PixelBox& other) { return Overlap(place, other); }) &&
         std::none_of(strokes.begin(), strokes.end(), [&](const Stroke& stroke) {
           return (owner == 0 || stroke.owner != owner) && Crosses(stroke, place);
         });
}

}  // namespace

bool Overlap(const PixelBox& a, const PixelBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The part of the segment that lies strictly inside the box grown by half the stroke's width
// (Liang and Barsky's clipping): a stroke that only touches the box's edge leaves it free.
bool Crosses(const Stroke& stroke, const PixelBox& box) {
  const double half = stroke.width / 2.0;
  const double x = stroke.from.x + 0.5;
  const double y = stroke.from.y + 0.5;
  const double dx = stroke.to.x - stroke.from.x;
  const double dy = stroke.to.y - stroke.from.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x - (box.left - half), box.right + half - x, y - (box.top - half),
                       box.bottom + half - y};
  double enter = 0;
  double leave = 1;
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] <= 0) return false;
    } else if (p[i] < 0) {
      enter = std::max(enter, q[i] / p[i]);
    } else {
      leave = std::min(leave, q[i] / p[i]);
    }
  }
  return enter < leave;
}

std::vector<std::optional<size_t>> PlaceLabels(const std::vector<LabelWish>& labels,
                                               const std::vector<Stroke>& strokes,
                                               const PixelBox& picture) {
  std::vector<std::optional<size_t>> chosen;
  std::vector<PixelBox> taken;
  for (const LabelWish& label : labels) {
    std::optional<size_t> place;
    for (size_t i = 0; i < label.places.size() && !place; ++i) {
      if (Inside(label.places[i], picture) && Free(label.places[i], label.owner, taken, strokes)) {
        place = i;
        taken.push_back(label.places[i]);
      }
    }
    chosen.push_back(place);
  }
  return chosen;
}

}  // namespace ksv
