#include "chart/PayoffPicture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chart/PayoffPainter.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

using namespace payoff;

// The dots' radii at 96 DPI.
constexpr int kBreakEvenDot = 4;
constexpr int kBeforeDot = 3;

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

// On the straight line between two samples, at a price between them.
Money ProfitBetween(Money p0, Money v0, Money p1, Money v1, Money at) {
  if (p1 == p0) return v0;
  const double share =
      static_cast<double>(at.Units() - p0.Units()) / static_cast<double>(p1.Units() - p0.Units());
  return Money::FromUnits(v0.Units() +
                          std::llround(share * static_cast<double>(v1.Units() - v0.Units())));
}

bool Shown(const PayoffScale& s, Money price) {
  return price >= s.priceStart && price <= s.priceEnd;
}

// The profits of the prices shown: each piece of the curve is straight, so its extremes stand
// at the range's ends and on either side of each break inside it.
void ChooseProfits(PayoffScale& s, const PayoffCurve& curve, const CurveBefore* before, int height,
                   const Metrics& m) {
  Money low;
  Money high;
  auto take = [&](Money profit) {
    low = std::min(low, profit);
    high = std::max(high, profit);
  };
  for (Money at : {s.priceStart, s.priceEnd}) take(curve.ProfitAt(at).value());
  for (Money at : curve.Breaks()) {
    if (at <= s.priceStart || at > s.priceEnd) continue;
    take(curve.ProfitAt(Money::FromUnits(at.Units() - 1)).value());
    take(curve.ProfitAt(at).value());
  }
  if (before) {
    for (size_t i = 0; i < before->prices.size(); ++i) {
      if (Shown(s, before->prices[i])) take(before->profits[i]);
      if (i == 0) continue;
      for (Money end : {s.priceStart, s.priceEnd}) {
        if (end > before->prices[i - 1] && end < before->prices[i]) {
          take(ProfitBetween(before->prices[i - 1], before->profits[i - 1], before->prices[i],
                             before->profits[i], end));
        }
      }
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

// Each label beside its mark; where another label has the place, on its other side.
void DrawGrid(Painter& p, const PayoffScale& s, const NumberLocale& locale, const Metrics& m) {
  const int gap = m.Px(4);
  const Palette& c = p.Colours();
  ForEachStep(s.profitLow, s.profitHigh, s.profitStep, [&](Money profit) {
    const int y = s.Y(profit);
    if (c.grid) p.Line({s.left, y}, {s.right, y}, *c.grid, kGrid, m.Px(1));
    const Point at{s.left - gap, y};
    p.Label({{at, TextAlign::kEnd, TextAlign::kCenter},
             {at, TextAlign::kEnd, TextAlign::kEnd},
             {at, TextAlign::kEnd, TextAlign::kStart}},
            Label(profit, s.profitStep, locale), kAxes);
  });
  ForEachStep(s.priceStart, s.priceEnd, s.priceStep, [&](Money price) {
    const int x = s.X(price);
    if (c.grid) p.Line({x, s.top}, {x, s.bottom}, *c.grid, kGrid, m.Px(1));
    const Point at{x, s.bottom + gap};
    p.Label({{at, TextAlign::kCenter, TextAlign::kStart},
             {at, TextAlign::kStart, TextAlign::kStart},
             {at, TextAlign::kEnd, TextAlign::kStart}},
            Label(price, s.priceStep, locale), kAxes);
  });
  p.Line({s.left, s.top}, {s.left, s.bottom}, c.axis, kAxes, m.Px(1));
  p.Line({s.left, s.bottom}, {s.right, s.bottom}, c.axis, kAxes, m.Px(1));
  p.Line({s.left, s.Y(Money())}, {s.right, s.Y(Money())}, c.zero, kZero, m.Px(1));
}

// Under the price labels and over the profit axis; a caption with no room left is dropped.
void DrawCaptions(Painter& p, const PayoffScale& s, const PayoffCurve& curve, const Metrics& m) {
  p.Label({{{(s.left + s.right) / 2, s.bottom + m.Px(4) + m.LineHeight()},
            TextAlign::kCenter,
            TextAlign::kStart}},
          curve.Kind().priceAxis, kNobody);
  const Point top{s.left, s.top - m.Px(4)};
  p.Label({{top, TextAlign::kCenter, TextAlign::kEnd}, {top, TextAlign::kStart, TextAlign::kEnd}},
          "Profit", kAxes);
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
  std::vector<Money> starts = {s.priceStart};
  for (Money at : curve.Breaks()) {
    if (at > s.priceStart && at < s.priceEnd) starts.push_back(at);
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

// The label over the top of its line, or beside the line's top inside the chart.
void DrawMark(Painter& p, const PayoffScale& s, const PayoffCurve& curve,
              const NumberLocale& locale, const Metrics& m) {
  const std::optional<Money> price = curve.MarkedPrice();
  if (!price || !Shown(s, *price)) return;
  const int x = s.X(*price);
  const Rgb mark = p.Colours().mark;
  p.Line({x, s.top}, {x, s.bottom}, mark, kMark, m.Px(1), true);
  const int gap = m.Px(4);
  p.Label({{{x, s.top}, TextAlign::kCenter, TextAlign::kEnd},
           {{x + gap, s.top}, TextAlign::kStart, TextAlign::kEnd},
           {{x - gap, s.top}, TextAlign::kEnd, TextAlign::kEnd},
           {{x + gap, s.top + gap}, TextAlign::kStart, TextAlign::kStart},
           {{x - gap, s.top + gap}, TextAlign::kEnd, TextAlign::kStart}},
          curve.Kind().markName + " " + PriceLabel(*price, locale), kMark, mark);
}

// The places of a break-even's label: to the right of its dot, on the side of the zero line
// that the curve leaves free there (below where the curve rises out of a loss, above where it
// falls into one), then on the other side, then to the left; each a line further out where a
// nearer break-even or a line has the place.
std::vector<Anchor> BreakEvenPlaces(Point dot, bool rising, const Metrics& m) {
  const TextAlign below = TextAlign::kStart;
  const TextAlign above = TextAlign::kEnd;
  std::vector<Anchor> places;
  for (int row = 0; row < 3; ++row) {
    const int away = m.Px(4) + row * m.LineHeight();
    for (const int side : {1, -1}) {
      const int x = dot.x + side * m.Px(6);
      const TextAlign horizontal = side > 0 ? TextAlign::kStart : TextAlign::kEnd;
      for (const bool under : {rising, !rising}) {
        places.push_back(
            {{x, under ? dot.y + away : dot.y - away}, horizontal, under ? below : above});
      }
    }
  }
  return places;
}

void DrawBreakEvens(Painter& p, const PayoffScale& s, const PayoffCurve& curve,
                    const PayoffFacts& facts, const NumberLocale& locale, const Metrics& m) {
  const Rgb color = p.Colours().breakEven;
  int owner = kFirstBreakEven;
  for (Money price : facts.breakEvens) {
    if (!Shown(s, price)) continue;
    const Point at{s.X(price), s.Y(Money())};
    p.Dot(at, m.Px(kBreakEvenDot), color, owner);
    const bool rising = curve.ProfitAt(Money::FromUnits(price.Units() - 1)).value() < Money();
    p.Label(BreakEvenPlaces(at, rising, m), PriceLabel(price, locale), owner++, color);
  }
}

// Straight between its samples, within the prices shown; a ring at each break-even, on the
// zero line, but where the expiration curve's dot stands so near that one would cover the
// other: the two curves break even together there, and the dot tells it.
void DrawBefore(Painter& p, const PayoffScale& s, const CurveBefore& before,
                const PayoffFacts& facts, const Metrics& m) {
  for (size_t i = 1; i < before.prices.size(); ++i) {
    const Money from = std::max(before.prices[i - 1], s.priceStart);
    const Money to = std::min(before.prices[i], s.priceEnd);
    if (from >= to) continue;
    const auto profitAt = [&](Money price) {
      return ProfitBetween(before.prices[i - 1], before.profits[i - 1], before.prices[i],
                           before.profits[i], price);
    };
    p.Line({s.X(from), s.Y(profitAt(from))}, {s.X(to), s.Y(profitAt(to))}, p.Colours().before,
           kBefore, m.Px(1), true);
  }
  const int apart = kBreakEvenDot + kBeforeDot + 2;
  for (Money price : before.breakEvens) {
    if (!Shown(s, price)) continue;
    const bool covered =
        std::any_of(facts.breakEvens.begin(), facts.breakEvens.end(),
                    [&](Money at) { return std::abs(s.X(at) - s.X(price)) <= m.Px(apart); });
    if (covered) continue;
    p.Dot({s.X(price), s.Y(Money())}, m.Px(kBeforeDot), p.Colours().before, kBefore);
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
  const double share = static_cast<double>(price.Units() - priceStart.Units()) /
                       static_cast<double>(priceEnd.Units() - priceStart.Units());
  return left + static_cast<int>(std::lround(share * (right - left)));
}

int PayoffScale::Y(Money profit) const {
  const double span = static_cast<double>(profitHigh.Units() - profitLow.Units());
  const double share = static_cast<double>(profit.Units() - profitLow.Units()) / span;
  return bottom - static_cast<int>(std::lround(share * (bottom - top)));
}

// The prices that matter, the stock's, the strikes and the break-evens, with a margin of a
// third of their spread (a tenth of the highest at least) on either side, from 0 at the lowest:
// a far loss, which the legend tells, does not squeeze them into a corner.
PriceRange PricesShown(const PayoffCurve& curve, const PayoffFacts& facts) {
  std::vector<Money> prices = facts.breakEvens;
  for (Money at : curve.Breaks()) prices.push_back(at);
  if (std::optional<Money> marked = curve.MarkedPrice()) prices.push_back(*marked);
  std::erase_if(prices, [&](Money at) { return at < Money() || at > facts.rangeEnd; });
  if (prices.empty()) return {Money(), facts.rangeEnd};
  const auto [lowest, highest] = std::minmax_element(prices.begin(), prices.end());
  const int64_t margin = std::max((highest->Units() - lowest->Units()) / 3, highest->Units() / 10);
  if (margin <= 0) return {Money(), facts.rangeEnd};
  return {Money::FromUnits(std::max<int64_t>(lowest->Units() - margin, 0)),
          Money::FromUnits(std::min(highest->Units() + margin, facts.rangeEnd.Units()))};
}

PayoffScale ScaleOf(const PayoffCurve& curve, const PayoffFacts& facts, const NumberLocale& locale,
                    const PictureSize& size, const CurveBefore* before) {
  const Metrics m{size.dpi};
  PayoffScale s;
  s.top = m.TextHeight() * 2 + m.Px(4);
  s.bottom = size.height - (2 * m.TextHeight() + m.Px(14));
  const PriceRange shown = PricesShown(curve, facts);
  // The widest price label is the last; at ten steps it is as wide as it can be.
  const Money tenth = Money::FromUnits(std::max<int64_t>(shown.end.Units() / 10, 1));
  const int endLabel = m.TextWidth(Label(shown.end, tenth, locale));
  s.priceStart = shown.start;
  s.priceEnd = shown.end;
  ChooseProfits(s, curve, before, s.bottom - s.top, m);
  s.left = ProfitLabelWidth(s, locale, m) + m.Px(10);
  s.right = size.width - std::max(m.Px(16), endLabel / 2 + m.Px(4));
  const int most = std::clamp((s.right - s.left) / (endLabel + m.Px(12)), 2, 10);
  s.priceStep = TidyStep(Money::FromUnits(shown.end.Units() - shown.start.Units()), most);
  // The axis starts and ends on a step, so that its ends carry labels.
  const int64_t step = s.priceStep.Units();
  s.priceStart = Money::FromUnits(FloorTo(shown.start.Units(), step));
  s.priceEnd = Money::FromUnits(CeilTo(shown.end.Units(), step));
  ChooseProfits(s, curve, before, s.bottom - s.top, m);
  s.left = ProfitLabelWidth(s, locale, m) + m.Px(10);
  return s;
}

Drawing DrawPayoff(const PayoffCurve& curve, const PayoffFacts& facts, const NumberLocale& locale,
                   const PictureSize& size, const CurveBefore* before) {
  Drawing drawing;
  drawing.size = size;
  const Metrics m{size.dpi};
  const PayoffScale s = ScaleOf(curve, facts, locale, size, before);
  Painter p(drawing, m);
  if (s.right - s.left < m.Px(40) || s.bottom - s.top < m.Px(40)) return drawing;
  DrawGrid(p, s, locale, m);
  DrawCaptions(p, s, curve, m);
  DrawMark(p, s, curve, locale, m);
  // Under the expiration curve, which the legend and the break-evens tell: where the two meet,
  // the dashes would otherwise eat into it.
  if (before) DrawBefore(p, s, *before, facts, m);
  DrawCurve(p, s, curve, facts);
  DrawBreakEvens(p, s, curve, facts, locale, m);
  p.PlaceTexts();
  return drawing;
}

Drawing DrawNotice(const std::string& text, const PictureSize& size) {
  Drawing drawing;
  drawing.size = size;
  const Palette c = PaletteFor(size);
  drawing.background = c.background;
  drawing.shapes.push_back(TextShape{{size.width / 2, size.height / 2},
                                     text,
                                     c.text,
                                     Metrics{size.dpi}.TextHeight(),
                                     TextAlign::kCenter,
                                     TextAlign::kCenter});
  return drawing;
}

}  // namespace ksv
