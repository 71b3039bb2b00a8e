#include "ui/PlaceBeside.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ksv::ui {
namespace {

int Right(Rect r) {
  return r.left + r.width;
}
int Bottom(Rect r) {
  return r.top + r.height;
}

// On one axis: inside [start, start + span) where it fits, else at the start.
int Inside(int value, int size, int start, int span) {
  return std::max(start, std::min(value, start + span - size));
}

Rect InsideWorkArea(Position place, Size window, Rect workArea) {
  return {Inside(place.left, window.width, workArea.left, workArea.width),
          Inside(place.top, window.height, workArea.top, workArea.height), window.width,
          window.height};
}

int64_t OverlapArea(Rect a, Rect b) {
  const int64_t width = std::min(Right(a), Right(b)) - std::max(a.left, b.left);
  const int64_t height = std::min(Bottom(a), Bottom(b)) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? width * height : 0;
}

// The part of the owner that the user can see at all.
Rect Clipped(Rect owner, Rect workArea) {
  const int left = std::max(owner.left, workArea.left);
  const int top = std::max(owner.top, workArea.top);
  return {left, top, std::max(0, std::min(Right(owner), Right(workArea)) - left),
          std::max(0, std::min(Bottom(owner), Bottom(workArea)) - top)};
}

}  // namespace

Position BesidePosition(Rect workArea, Rect owner, Size window) {
  const std::array<Position, 4> sides = {{
      {Right(owner) + kBesideGap, owner.top},
      {owner.left - kBesideGap - window.width, owner.top},
      {owner.left, Bottom(owner) + kBesideGap},
      {owner.left, owner.top - kBesideGap - window.height},
  }};
  const Rect seen = Clipped(owner, workArea);
  Rect best{};
  int64_t bestCover = INT64_MAX;
  for (const Position& side : sides) {
    const Rect place = InsideWorkArea(side, window, workArea);
    const int64_t cover = OverlapArea(place, seen);
    if (cover < bestCover) {
      best = place;
      bestCover = cover;
    }
    if (cover == 0) break;
  }
  return {best.left, best.top};
}

void PlaceBeside(Form& form, Form& owner) {
  const Rect ownerRect{owner.Left(), owner.Top(), owner.Width(), owner.Height()};
  const Position place =
      BesidePosition(form.GetHost().WorkArea(owner), ownerRect, {form.Width(), form.Height()});
  form.SetLeft(place.left);
  form.SetTop(place.top);
}

}  // namespace ksv::ui
