#pragma once
// Positions and sizes of the form model, in twips (1440 to the inch), and the one conversion
// between twips and pixels that every form and host uses.

#include <algorithm>
#include <cstdint>

namespace ksv::ui {

inline constexpr int kTwipsPerInch = 1440;

// value * multiplier / divisor, rounded to the nearest with halves away from zero, as the
// system's MulDiv rounds, so that a host and a form that lays itself out in pixels agree to
// the pixel. The divisor is positive.
constexpr int ScaleRounded(int value, int multiplier, int divisor) {
  const int64_t product = static_cast<int64_t>(value) * multiplier;
  const int64_t half = divisor / 2;
  return static_cast<int>((product >= 0 ? product + half : product - half) / divisor);
}

// A DPI that is not positive (none reported) counts as one dot per inch, never a division by
// zero.
constexpr int TwipsToPixels(int twips, int dpi) {
  return ScaleRounded(twips, std::max(dpi, 1), kTwipsPerInch);
}
constexpr int PixelsToTwips(int pixels, int dpi) {
  return ScaleRounded(pixels, kTwipsPerInch, std::max(dpi, 1));
}

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend constexpr bool operator==(Rect, Rect) = default;
};

struct Size {
  int width = 0;
  int height = 0;
};

}  // namespace ksv::ui
