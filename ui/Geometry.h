#pragma once
// Positions and sizes of the form model, in twips (1440 to the inch).

namespace ksv::ui {

inline constexpr int kTwipsPerInch = 1440;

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
