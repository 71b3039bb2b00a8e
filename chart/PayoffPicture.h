#pragma once
// The payoff chart as shapes for a given pixel size and DPI: a grid with dollar labels at
// round steps on both axes, the zero line, the curve in one colour above zero and another
// below, a dot and a label at each break-even price and the marked stock price.

#include "chart/PayoffAnalysis.h"
#include "chart/PayoffModel.h"
#include "common/Locale.h"
#include "drawing/Drawing.h"

namespace ksv {

inline constexpr Rgb kProfitColor{0, 128, 0};
inline constexpr Rgb kLossColor{192, 0, 0};
inline constexpr Rgb kZeroLineColor{64, 64, 64};
inline constexpr Rgb kMarkColor{0, 0, 192};
inline constexpr Rgb kBreakEvenColor{0, 0, 0};
inline constexpr Rgb kBeforeColor{0, 96, 192};

// Where prices and profits stand in the picture.
struct PayoffScale {
  // The plotting area, in pixels; the axes run along its left and bottom edges.
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  Money priceStart;  // at `left`
  Money priceEnd;    // at `right`
  Money priceStep;
  Money profitLow;   // at `bottom`
  Money profitHigh;  // at `top`
  Money profitStep;

  int X(Money price) const;
  int Y(Money profit) const;
};

// The prices the chart spans: those that matter to the trade, with a margin.
struct PriceRange {
  Money start;
  Money end;
};
PriceRange PricesShown(const PayoffCurve& curve, const PayoffFacts& facts);

// The profits span the curve over the prices shown, and the curve before expiration too where
// one is given.
PayoffScale ScaleOf(const PayoffCurve& curve, const PayoffFacts& facts, const NumberLocale& locale,
                    const PictureSize& size, const CurveBefore* before = nullptr);

// The curve before expiration, when given, is drawn over the expiration curve in its own
// colour, dashed, with a ring at each of its break-evens.
Drawing DrawPayoff(const PayoffCurve& curve, const PayoffFacts& facts, const NumberLocale& locale,
                   const PictureSize& size, const CurveBefore* before = nullptr);

// A picture that holds only a message, in its middle.
Drawing DrawNotice(const std::string& text, const PictureSize& size);

// The smallest step of 1, 2 or 5 times a power of ten (a cent at least) that cuts `span` into
// at most `most` parts.
Money TidyStep(Money span, int most);

}  // namespace ksv
