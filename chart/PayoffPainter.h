#pragma once
// What the payoff picture draws with: its colours, its sizes at the picture's DPI, and a
// painter that puts lines and dots straight into the drawing and keeps its texts until every
// stroke is known, to place them where none covers another or a line it does not belong to.

#include <optional>
#include <string>
#include <vector>

#include "chart/LabelPlacement.h"
#include "drawing/Drawing.h"

namespace ksv::payoff {

inline constexpr Rgb kGridColor{224, 224, 224};
inline constexpr Rgb kAxisColor{0, 0, 0};
inline constexpr Rgb kTextColor{0, 0, 0};

struct Palette {
  Rgb background;
  Rgb text;
  Rgb axis;
  std::optional<Rgb> grid;
  Rgb zero;
  Rgb profit;
  Rgb loss;
  bool dottedLoss = false;
  Rgb mark;
  Rgb breakEven;
  Rgb before;  // the curve before expiration, always dashed
};

Palette PaletteFor(const PictureSize& size);

// Sizes at 96 DPI, scaled to the picture's.
struct Metrics {
  int dpi;
  int Px(double at96) const;
  int TextHeight() const { return Px(12); }
  // The cell a line of text takes, its ascent and descent: a third more than the characters'
  // height in the faces a picture is drawn in.
  int LineHeight() const { return Px(16); }
  // A guess at a label's width: no text can be measured without a screen.
  int TextWidth(const std::string& text) const;
};

// Who a stroke belongs to: a label may touch its own strokes and no other. The grid is the
// paper the chart is drawn on, light and under everything: labels stand over it.
enum Owner : int {
  kGrid = -1,
  kNobody = 0,
  kAxes,
  kZero,
  kMark,
  kCurve,
  kBefore,
  kFirstBreakEven,
};

// A text anchored at a point by its two alignments, as a TextShape is.
struct Anchor {
  Point at;
  TextAlign horizontal;
  TextAlign vertical;
};

// The box a text of that width takes at that anchor, one line high.
PixelBox BoxAt(const Anchor& anchor, int width, const Metrics& m);

class Painter {
 public:
  Painter(Drawing& drawing, const Metrics& metrics);
  const Palette& Colours() const { return c_; }

  void Line(Point from, Point to, Rgb color, int owner, int width, bool dotted = false);
  // A stretch of the curve, by the side of zero it lies on.
  void Curve(Point from, Point to, bool losing);
  void Dot(Point center, int radius, Rgb color, int owner);
  // Its places best first; the strokes of `owner` may run through it.
  void Label(std::vector<Anchor> places, std::string text, int owner);
  void Label(std::vector<Anchor> places, std::string text, int owner, Rgb color);
  // The texts, each at the first of its places left free; in the order they were asked for.
  void PlaceTexts();

 private:
  struct Pending {
    std::vector<Anchor> places;
    std::string text;
    Rgb color;
  };

  Drawing& d_;
  const Metrics& m_;
  Palette c_;
  std::vector<Stroke> strokes_;
  std::vector<LabelWish> wishes_;
  std::vector<Pending> labels_;
};

}  // namespace ksv::payoff
