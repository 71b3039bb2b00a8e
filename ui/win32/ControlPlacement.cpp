#include "ui/win32/ControlPlacement.h"

#include "ui/Geometry.h"

namespace ksv::ui::win32 {

RECT PixelBounds(const Control& control, int dpi) {
  int left = 0;
  int top = 0;
  for (const Control* c = &control; c; c = c->Parent()) {
    left += c->Bounds().left;
    top += c->Bounds().top;
  }
  // Both edges from the absolute position, so that neighbours meet without rounding gaps.
  const Rect& own = control.Bounds();
  return {TwipsToPixels(left, dpi), TwipsToPixels(top, dpi), TwipsToPixels(left + own.width, dpi),
          TwipsToPixels(top + own.height, dpi)};
}

bool IsWithin(const Control& control, const Control& container) {
  for (const Control* c = &control; c; c = c->Parent()) {
    if (c == &container) return true;
  }
  return false;
}

int Depth(const Control& control) {
  int depth = 0;
  for (const Control* c = control.Parent(); c; c = c->Parent()) ++depth;
  return depth;
}

}  // namespace ksv::ui::win32
