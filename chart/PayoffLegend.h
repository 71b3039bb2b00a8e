#pragma once
// The payoff chart's facts as one line of text: the kind's caption (with the dividends the
// curve counts), the largest profit and loss, and the break-even prices, in the user's number
// format.

#include <optional>
#include <string>
#include <vector>

#include "chart/PayoffModel.h"
#include "common/Locale.h"

namespace ksv {

std::string PayoffLegend(const PayoffCurve& curve, const PayoffFacts& facts,
                         const NumberLocale& locale);

// "$1,234.50", as the results panel shows its amounts.
std::string Dollars(Money amount, const NumberLocale& locale);

// "break-even $45.56", "break-evens $48.00 and $50.00", "no break-even".
std::string BreakEvenText(const std::vector<Money>& prices, const NumberLocale& locale);

// The picture in words, for a reader who cannot see it: where the curve loses and where it
// gains between its break-evens, over the prices it is drawn for, and its extremes.
std::string PayoffDescription(const PayoffCurve& curve, const PayoffFacts& facts,
                              const NumberLocale& locale);

// What the picture marks beside the curve, in words: the marked price ("Stock $48.00, marked by
// a dashed line.") where it lies in the drawn range, and the curve before expiration with the
// day it is drawn for and its break-evens, where there is one; empty for neither.
std::string PayoffMarksDescription(const PayoffCurve& curve, const PayoffFacts& facts,
                                   const std::optional<std::string>& beforeDay,
                                   const std::vector<Money>& beforeBreakEvens,
                                   const NumberLocale& locale);

// What the chart shows in place of a curve.
inline constexpr const char* kNoRunYet =
    "Calculate a transaction to draw its payoff at expiration.";
inline constexpr const char* kNoStockPrice =
    "Buy/Sell option has no stock price at expiration: there is no payoff to draw.";
inline constexpr const char* kTooLarge = "The amounts of this transaction are too large to draw.";

}  // namespace ksv
