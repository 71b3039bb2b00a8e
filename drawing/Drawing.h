#pragma once
// A picture as a list of shapes in pixels, for a given size and DPI: computed without a
// screen, so that its geometry can be tested, and drawn by whatever host shows or prints it.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ksv {

// The DPI that lengths in pixels are designed at.
inline constexpr int kDesignDpi = 96;

// A length designed in pixels at 96 DPI, at `dpi`: to the nearest pixel, halves away from zero,
// and never less than one, so that a thin line stays visible.
inline int PixelsAtDpi(double at96, int dpi) {
  return std::max(1, static_cast<int>(std::lround(at96 * dpi / kDesignDpi)));
}

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// The system's colours when the user asked for high contrast: a picture then draws in these.
struct ContrastColours {
  Rgb window;
  Rgb text;
  Rgb highlight;
};

struct PictureSize {
  PictureSize() = default;
  PictureSize(int width, int height, int dpi = kDesignDpi,
              std::optional<ContrastColours> contrast = std::nullopt)
      : width(width), height(height), dpi(dpi), contrast(contrast) {}

  int width = 0;
  int height = 0;
  int dpi = kDesignDpi;
  std::optional<ContrastColours> contrast;  // on a screen under high contrast
};

struct LineShape {
  Point from;
  Point to;
  Rgb color;
  int width = 1;
  bool dotted = false;
};

// A filled circle.
struct DotShape {
  Point center;
  int radius = 0;
  Rgb color;
};

enum class TextAlign : uint8_t { kStart, kCenter, kEnd };

// One line of text in the host's face for pictures; `at` is the corner or middle that the two
// alignments name (kStart: left, top).
struct TextShape {
  Point at;
  std::string text;  // UTF-8
  Rgb color;
  int height = 0;  // of the characters' cell, in pixels
  TextAlign horizontal = TextAlign::kStart;
  TextAlign vertical = TextAlign::kStart;
};

// Where a text of that length begins, along one axis, when `at` is the corner or middle that
// its alignment names.
constexpr int AlignedStart(int at, int length, TextAlign align) {
  switch (align) {
    case TextAlign::kCenter:
      return at - length / 2;
    case TextAlign::kEnd:
      return at - length;
    case TextAlign::kStart:
      break;
  }
  return at;
}

using Shape = std::variant<LineShape, DotShape, TextShape>;

struct Drawing {
  PictureSize size;
  Rgb background{255, 255, 255};
  std::vector<Shape> shapes;  // in drawing order
};

// Makes the picture for the size it will be shown at.
using PictureSource = std::function<Drawing(const PictureSize&)>;

}  // namespace ksv
