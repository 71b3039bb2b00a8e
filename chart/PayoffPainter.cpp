#include "chart/PayoffPainter.h"

#include <algorithm>
#include <cmath>

#include "chart/PayoffPicture.h"

namespace ksv::payoff {
// Under high contrast the chart has the system's three colours only: profit in the highlight
// colour, loss dotted in the text colour, told apart by the line as well as its colour, and no
// grid, which would read as one more dotted line. The curve before expiration stays dashed, in
// the highlight colour.
Palette PaletteFor(const PictureSize& size) {
  if (!size.contrast) {
    return {{255, 255, 255}, kTextColor, kAxisColor, kGridColor,      kZeroLineColor, kProfitColor,
            kLossColor,      false,      kMarkColor, kBreakEvenColor, kBeforeColor};
  }
  const ContrastColours& c = *size.contrast;
  return {c.window, c.text, c.text,      std::nullopt, c.text,     c.highlight,
          c.text,   true,   c.highlight, c.text,       c.highlight};
}

int Metrics::Px(double at96) const {
  return PixelsAtDpi(at96, dpi);
}

int Metrics::TextWidth(const std::string& text) const {
  return static_cast<int>(std::lround(0.6 * TextHeight() * static_cast<double>(text.size())));
}

PixelBox BoxAt(const Anchor& anchor, int width, const Metrics& m) {
  const int left = AlignedStart(anchor.at.x, width, anchor.horizontal);
  const int top = AlignedStart(anchor.at.y, m.LineHeight(), anchor.vertical);
  return {left, top, left + width, top + m.LineHeight()};
}

Painter::Painter(Drawing& drawing, const Metrics& metrics)
    : d_(drawing), m_(metrics), c_(PaletteFor(drawing.size)) {
  d_.background = c_.background;
}

void Painter::Line(Point from, Point to, Rgb color, int owner, int width, bool dotted) {
  d_.shapes.push_back(LineShape{from, to, color, width, dotted});
  if (owner != kGrid) strokes_.push_back({from, to, width, owner});
}

void Painter::Curve(Point from, Point to, bool losing) {
  if (losing && c_.dottedLoss) {
    Line(from, to, c_.loss, kCurve, m_.Px(1), true);
  } else {
    Line(from, to, losing ? c_.loss : c_.profit, kCurve, m_.Px(2));
  }
}

// A dot is drawn a pixel wider than its diameter; another's label keeps two pixels more from
// it, so as not to read as crowding it.
void Painter::Dot(Point center, int radius, Rgb color, int owner) {
  d_.shapes.push_back(DotShape{center, radius, color});
  strokes_.push_back({center, center, 2 * radius + 1 + 2 * m_.Px(2), owner});
}

void Painter::Label(std::vector<Anchor> places, std::string text, int owner) {
  Label(std::move(places), std::move(text), owner, c_.text);
}

void Painter::Label(std::vector<Anchor> places, std::string text, int owner, Rgb color) {
  LabelWish wish{{}, owner};
  const int width = m_.TextWidth(text);
  for (const Anchor& place : places) wish.places.push_back(BoxAt(place, width, m_));
  wishes_.push_back(std::move(wish));
  labels_.push_back({std::move(places), std::move(text), color});
}

void Painter::PlaceTexts() {
  const std::vector<std::optional<size_t>> chosen =
      PlaceLabels(wishes_, strokes_, {0, 0, d_.size.width, d_.size.height});
  for (size_t i = 0; i < labels_.size(); ++i) {
    if (!chosen[i]) continue;
    const Anchor& place = labels_[i].places[*chosen[i]];
    d_.shapes.push_back(TextShape{place.at, labels_[i].text, labels_[i].color, m_.TextHeight(),
                                  place.horizontal, place.vertical});
  }
}

}  // namespace ksv::payoff
