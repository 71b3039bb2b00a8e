#include "ui/PlaceBeside.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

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

// Lined up with the owner's near edge where the room allows, else moved inside the room.
Rect InRoom(Rect room, Position near, Size window) {
  const Size size{std::min(window.width, room.width), std::min(window.height, room.height)};
  return {Inside(near.left, size.width, room.left, room.width),
          Inside(near.top, size.height, room.top, room.height), size.width, size.height};
}

// The window at its size beside the owner, the first side that leaves the owner uncovered;
// otherwise where it covers the least.
Rect BesideOwner(Rect workArea, Rect owner, Size window, bool* uncovered) {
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
  *uncovered = bestCover == 0;
  return best;
}

// The four parts of the work area that lie clear of the controls, a gap away from them.
std::array<Rect, 4> RoomsAround(Rect workArea, Rect controls) {
  const int rightStart = Right(controls) + kBesideGap;
  const int leftEnd = controls.left - kBesideGap;
  const int belowStart = Bottom(controls) + kBesideGap;
  const int aboveEnd = controls.top - kBesideGap;
  return {{
      {rightStart, workArea.top, std::max(0, Right(workArea) - rightStart), workArea.height},
      {workArea.left, workArea.top, std::max(0, leftEnd - workArea.left), workArea.height},
      {workArea.left, belowStart, workArea.width, std::max(0, Bottom(workArea) - belowStart)},
      {workArea.left, workArea.top, workArea.width, std::max(0, aboveEnd - workArea.top)},
  }};
}

}  // namespace

Rect BesidePlace(Rect workArea, Rect owner, Rect controls, Size window, Size least) {
  bool uncovered = false;
  const Rect beside = BesideOwner(workArea, owner, window, &uncovered);
  if (uncovered) return beside;
  const Position near{owner.left, owner.top};
  std::optional<Rect> best;
  for (const Rect& room : RoomsAround(workArea, controls)) {
    const Rect place = InRoom(room, near, window);
    if (place.width < least.width || place.height < least.height) continue;
    if (!best || static_cast<int64_t>(place.width) * place.height >
                     static_cast<int64_t>(best->width) * best->height) {
      best = place;
    }
  }
  return best ? *best : beside;
}

namespace {

// The box around the form's visible controls, on the screen: its inside sits in the middle of
// its frame at the sides and the bottom, under the title bar and the menu.
Rect ControlsOnScreen(const Form& form) {
  const int insideWidth = PixelsToTwips(form.ClientPixels().width, form.Dpi());
  const int insideHeight = PixelsToTwips(form.ClientPixels().height, form.Dpi());
  const int side = std::max(0, (form.Width() - insideWidth) / 2);
  const int insideLeft = form.Left() + side;
  const int insideTop = form.Top() + std::max(0, form.Height() - insideHeight - side);
  int left = INT32_MAX;
  int top = INT32_MAX;
  int right = INT32_MIN;
  int bottom = INT32_MIN;
  for (const auto& control : form.Controls()) {
    // A frame holds its own controls; a menu has no place on the form.
    if (control->Parent() || !control->Visible()) continue;
    const Rect& b = control->Bounds();
    if (b.width <= 0 || b.height <= 0) continue;
    left = std::min(left, b.left);
    top = std::min(top, b.top);
    right = std::max(right, Right(b));
    bottom = std::max(bottom, Bottom(b));
  }
  if (left > right) return {insideLeft, insideTop, insideWidth, insideHeight};
  return {insideLeft + left, insideTop + top, right - left, bottom - top};
}

}  // namespace

void PlaceBeside(Form& form, Form& owner, Size least) {
  const Rect ownerRect{owner.Left(), owner.Top(), owner.Width(), owner.Height()};
  const Rect place = BesidePlace(form.GetHost().WorkArea(owner), ownerRect,
                                 ControlsOnScreen(owner), {form.Width(), form.Height()}, least);
  form.SetPlace(place.left, place.top);
  if (place.width != form.Width() || place.height != form.Height()) {
    form.SetOuterSize({place.width, place.height});
  }
}

}  // namespace ksv::ui
