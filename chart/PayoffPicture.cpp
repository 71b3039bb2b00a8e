#include "chart/PayoffPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/NumberFormat.h"

namespace ksv {
namespace {

constexpr Rgb kGridColor{224, 224, 224};
constexpr Rgb kAxisColor{0, 0, 0};
constexpr Rgb kTextColor{0, 0, 0};

struct Palette {
  Rgb background{255, 255, 255};
  Rgb text = kTextColor;
  Rgb axis = kAxisColor;
  std::optional<Rgb> grid = kGridColor;
  Rgb zero = kZeroLineColor;
  Rgb profit = kProfitColor;
  Rgb loss = kLossColor;
  bool dottedLoss = false;
  Rgb mark = kMarkColor;
  Rgb breakEven = kBreakEvenColor;
  Rgb before = kBeforeColor;  // the curve before expiration, always dashed
};

// Under high contrast the chart has the system's three colours only: profit in the highlight
// colour, loss dotted in the text colour, told apart by the line as well as its colour, and no
// grid, which would read as one more dotted line. The curve before expiration stays dashed, in
// the highlight colour.
Palette PaletteFor(const PictureSize& size) {
  if (!size.contrast) return Palette{};
  const ContrastColours& c = *size.contrast;
  return {c.window, c.text, c.text,      std::nullopt, c.text,     c.highlight,
          c.text,   true,   c.highlight, c.text,       c.highlight};
}

// Sizes at 96 DPI, scaled to the picture's.
struct Metrics {
  int dpi;
  int Px(double at96) const {
    return std::max(1, static_cast<int>(std::lround(at96 * dpi / 96.0)));
  }
  int TextHeight() const { return Px(12); }
  // A guess at a label's width: no text can be measured without a screen.
  int TextWidth(const std::string& text) const {
    return static_cast<int>(std::lround(0.6 * TextHeight() * static_cast<double>(text.size())));
  }
};

int64_t FloorTo(int64_t value, int64_t step) {
  const int64_t q = value / step;
  return (value % step != 0 && value < 0 ? q - 1 : q) * step;
}

int64_t CeilTo(int64_t value, int64_t step) {
  return -FloorTo(-value, step);
}

std::string Label(Money amount, Money step, const NumberLocale& locale) {
  const bool cents = step.Units() % Money::kScale != 0;
  return FormatNumber(amount, cents ? "$#,##0.00" : "$#,##0", locale);
}

std::string PriceLabel(Money price, const NumberLocale& locale) {
  return FormatNumber(price, "$#,##0.00", locale);
}

// The widest label a range of profits gets: its two ends are the longest.
int ProfitLabelWidth(const PayoffScale& s, const NumberLocale& locale, const Metrics& m) {
  return std::max(m.TextWidth(Label(s.profitLow, s.profitStep, locale)),
                  m.TextWidth(Label(s.profitHigh, s.profitStep, locale)));
}

void ChooseProfits(PayoffScale& s, const PayoffFacts& facts, const CurveBefore* before, int height,
                   const Metrics& m) {
  Money low = std::min(facts.lowestProfit, Money());
  Money high = std::max(facts.highestProfit, Money());
  if (before) {
    for (Money profit : before->profits) {
      low = std::min(low, profit);
      high = std::max(high, profit);
    }
  }
  const int64_t span = high.Units() - low.Units();
  const int most = std::clamp(height / (2 * m.TextHeight()), 2, 8);
  s.profitStep =
      span == 0 ? Money::FromUnits(Money::kScale) : TidyStep(Money::FromUnits(span), most);
  const int64_t step = s.profitStep.Units();
  s.profitLow = Money::FromUnits(FloorTo(low.Units(), step));
  s.profitHigh = Money::FromUnits(CeilTo(high.Units(), step));
  if (s.profitLow == s.profitHigh) s.profitHigh = Money::FromUnits(s.profitLow.Units() + step);
}

template <class Each>
void ForEachStep(Money from, Money to, Money step, Each each) {
  for (int64_t at = from.Units(); at <= to.Units(); at += step.Units()) each(Money::FromUnits(at));
}

class Painter {
 public:
  Painter(Drawing& drawing, const Metrics& metrics)
      : d_(drawing), m_(metrics), c_(PaletteFor(drawing.size)) {
    d_.background = c_.background;
  }
  const Palette& Colours() const { return c_; }

  void Line(Point from, Point to, Rgb color, int width = 1, bool dotted = false) {
    d_.shapes.push_back(LineShape{from, to, color, width, dotted});
  }
  void Text(Point at, std::string text, TextAlign horizontal, TextAlign vertical) {
    Text(at, std::move(text), horizontal, vertical, c_.text);
  }
  void Text(Point at, std::string text, TextAlign horizontal, TextAlign vertical, Rgb color) {
    d_.shapes.push_back(
        TextShape{at, std::move(text), color, m_.TextHeight(), horizontal, vertical});
  }
  // A stretch of the curve, by the side of zero it lies on.
  void Curve(Point from, Point to, bool losing) {
    if (losing && c_.dottedLoss) {
      Line(from, to, c_.loss, 1, true);
    } else {
      Line(from, to, losing ? c_.loss : c_.profit, m_.Px(2));
    }
  }
  void Dot(Point center, int radius, Rgb color) {
    d_.shapes.push_back(DotShape{center, radius, color});
  }

 private:
  Drawing& d_;
  const Metrics& m_;
  Palette c_;
};

void DrawGrid(Painter& p, const PayoffScale& s, const NumberLocale& locale, const Metrics& m) {
  const int gap = m.Px(4);
  ForEachStep(Money(), s.priceEnd, s.priceStep, [&](Money price) {
    const int x = s.X(price);
    if (const auto grid = p.Colours().grid) p.Line({x, s.top}, {x, s.bottom}, *grid);
    p.Text({x, s.bottom + gap}, Label(price, s.priceStep, locale), TextAlign::kCenter,
           TextAlign::kStart);
  });
  ForEachStep(s.profitLow, s.profitHigh, s.profitStep, [&](Money profit) {
    const int y = s.Y(profit);
    if (const auto grid = p.Colours().grid) p.Line({s.left, y}, {s.right, y}, *grid);
    p.Text({s.left - gap, y}, Label(profit, s.profitStep, locale), TextAlign::kEnd,
           TextAlign::kCenter);
  });
  const Palette& c = p.Colours();
  p.Line({s.left, s.top}, {s.left, s.bottom}, c.axis);
  p.Line({s.left, s.bottom}, {s.right, s.bottom}, c.axis);
  p.Line({s.left, s.Y(Money())}, {s.right, s.Y(Money())}, c.zero, m.Px(1));
}

void DrawCaptions(Painter& p, const PayoffScale& s, const PayoffCurve& curve, const Metrics& m) {
  p.Text({(s.left + s.right) / 2, s.bottom + m.Px(6) + m.TextHeight()}, curve.Kind().priceAxis,
         TextAlign::kCenter, TextAlign::kStart);
  p.Text({s.left, s.top - m.Px(4)}, "Profit", TextAlign::kCenter, TextAlign::kEnd);
}

// One straight stretch of the curve, coloured by the side of zero it lies on.
void DrawStretch(Painter& p, const PayoffScale& s, const PayoffCurve& curve, Money from, Money to) {
  const Money middle = Money::FromUnits(from.Units() + (to.Units() - from.Units()) / 2);
  const bool losing = curve.ProfitAt(middle).value() < Money();
  p.Curve({s.X(from), s.Y(curve.ProfitAt(from).value())},
          {s.X(to), s.Y(curve.ProfitAt(to).value())}, losing);
}

// Where the curve jumps at the start of a piece: a step, split where it passes zero.
void DrawJump(Painter& p, const PayoffScale& s, const PayoffCurve& curve, Money at) {
  const int x = s.X(at);
  const int before = s.Y(curve.ProfitAt(Money::FromUnits(at.Units() - 1)).value());
  const int after = s.Y(curve.ProfitAt(at).value());
  const int zero = s.Y(Money());
  const int high = std::min(before, after);
  const int low = std::max(before, after);
  if (high < zero) p.Curve({x, high}, {x, std::min(low, zero)}, false);
  if (low > zero) p.Curve({x, std::max(high, zero)}, {x, low}, true);
}

// Each piece is straight; a break-even inside it splits it where it crosses zero.
void DrawCurve(Painter& p, const PayoffScale& s, const PayoffCurve& curve,
               const PayoffFacts& facts) {
  std::vector<Money> starts = {Money()};
  for (Money at : curve.Breaks()) {
    if (at < s.priceEnd) starts.push_back(at);
  }
  for (size_t i = 0; i < starts.size(); ++i) {
    if (i > 0) DrawJump(p, s, curve, starts[i]);
    const Money end =
        i + 1 < starts.size() ? Money::FromUnits(starts[i + 1].Units() - 1) : s.priceEnd;
    Money from = starts[i];
    for (Money at : facts.breakEvens) {
      if (at <= from || at >= end) continue;
      DrawStretch(p, s, curve, from, at);
      from = at;
    }
    DrawStretch(p, s, curve, from, end);
  }
}

void DrawMark(Painter& p, const PayoffScale& s, const PayoffCurve& curve,
              const NumberLocale& locale) {
  const std::optional<Money> price = curve.MarkedPrice();
  if (!price || *price < Money() || *price > s.priceEnd) return;
  const int x = s.X(*price);
  const Rgb mark = p.Colours().mark;
  p.Line({x, s.top}, {x, s.bottom}, mark, 1, true);
  p.Text({x, s.top}, curve.Kind().markName + " " + PriceLabel(*price, locale), TextAlign::kCenter,
         TextAlign::kEnd, mark);
}

// Each label stands to the right of its dot, on the side of the zero line that the curve
// leaves free there: below where the curve rises out of a loss, above where it falls into one.
void DrawBreakEvens(Painter& p, const PayoffScale& s, const PayoffCurve& curve,
                    const PayoffFacts& facts, const NumberLocale& locale, const Metrics& m) {
  for (Money price : facts.breakEvens) {
    const Point at{s.X(price), s.Y(Money())};
    const Rgb color = p.Colours().breakEven;
    p.Dot(at, m.Px(4), color);
    const bool rising = curve.ProfitAt(Money::FromUnits(price.Units() - 1)).value() < Money();
    p.Text({at.x + m.Px(6), rising ? at.y + m.Px(4) : at.y - m.Px(4)}, PriceLabel(price, locale),
           TextAlign::kStart, rising ? TextAlign::kStart : TextAlign::kEnd, color);
  }
}

// Straight between its samples; a ring at each break-even, on the zero line.
void DrawBefore(Painter& p, const PayoffScale& s, const CurveBefore& before, const Metrics& m) {
  for (size_t i = 1; i < before.prices.size(); ++i) {
    p.Line({s.X(before.prices[i - 1]), s.Y(before.profits[i - 1])},
           {s.X(before.prices[i]), s.Y(before.profits[i])}, p.Colours().before, m.Px(2), true);
  }
  for (Money price : before.breakEvens) {
    if (price > s.priceEnd) continue;
    p.Dot({s.X(price), s.Y(Money())}, m.Px(3), p.Colours().before);
  }
}

}  // namespace

Money TidyStep(Money span, int most) {
  const int64_t wanted = (span.Units() + most - 1) / std::max(most, 1);
  for (int64_t power = 100;; power *= 10) {
    for (int64_t factor : {1, 2, 5}) {
      if (power * factor >= wanted) return Money::FromUnits(power * factor);
    }
    if (power > INT64_MAX / 100) return span;
  }
}

int PayoffScale::X(Money price) const {
  const double share = static_cast<double>(price.Units()) / static_cast<double>(priceEnd.Units());
  return left + static_cast<int>(std::lround(share * (right - left)));
}

int PayoffScale::Y(Money profit) const {
  const double span = static_cast<double>(profitHigh.Units() - profitLow.Units());
  const double share = static_cast<double>(profit.Units() - profitLow.Units()) / span;
  return bottom - static_cast<int>(std::lround(share * (bottom - top)));
}

PayoffScale ScaleOf(const PayoffFacts& facts, const NumberLocale& locale, const PictureSize& size,
                    const CurveBefore* before) {
  const Metrics m{size.dpi};
  PayoffScale s;
  s.top = m.TextHeight() * 2 + m.Px(4);
  s.bottom = size.height - (2 * m.TextHeight() + m.Px(14));
  ChooseProfits(s, facts, before, s.bottom - s.top, m);
  s.left = ProfitLabelWidth(s, locale, m) + m.Px(10);
  s.priceEnd = facts.rangeEnd;
  // The last label is the longest; at ten steps it is as wide as it can be.
  const Money tenth = Money::FromUnits(s.priceEnd.Units() / 10);
  const int endLabel = m.TextWidth(Label(s.priceEnd, tenth, locale));
  s.right = size.width - std::max(m.Px(16), endLabel / 2 + m.Px(4));
  const int most = std::clamp((s.right - s.left) / (endLabel + m.Px(12)), 2, 10);
  s.priceStep = TidyStep(s.priceEnd, most);
  return s;
}

Drawing DrawPayoff(const PayoffCurve& curve, const PayoffFacts& facts, const NumberLocale& locale,
                   const PictureSize& size, const CurveBefore* before) {
  Drawing drawing;
  drawing.size = size;
  const Metrics m{size.dpi};
  const PayoffScale s = ScaleOf(facts, locale, size, before);
  Painter p(drawing, m);
  if (s.right - s.left < m.Px(40) || s.bottom - s.top < m.Px(40)) return drawing;
  DrawGrid(p, s, locale, m);
  DrawCaptions(p, s, curve, m);
  DrawMark(p, s, curve, locale);
  DrawCurve(p, s, curve, facts);
  DrawBreakEvens(p, s, curve, facts, locale, m);
  if (before) DrawBefore(p, s, *before, m);
  return drawing;
}

Drawing DrawNotice(const std::string& text, const PictureSize& size) {
  Drawing drawing;
  drawing.size = size;
  const Metrics m{size.dpi};
  Painter(drawing, m)
      .Text({size.width / 2, size.height / 2}, text, TextAlign::kCenter, TextAlign::kCenter);
  return drawing;
}

}  // namespace ksv
