#pragma once
// The analysis figures as the chart window's labels show them, in the user's number format.
// Each label has a name a reader of the window can find it by.

#include <array>
#include <optional>
#include <string>

#include "chart/DividendIncome.h"
#include "chart/ExDividendCheck.h"
#include "chart/PayoffAnalysis.h"
#include "common/Locale.h"
#include "pricing/ImpliedVolatility.h"

namespace ksv {

enum class Figure : uint8_t {
  kImpliedVolatility,
  kCurveBefore,
  kChanceProfit,
  kChanceExercise,
  kExpectedProfit,
  kWithDividends,
  kExDividend,
  kCalledAway,
};
inline constexpr int kFigureCount = 8;

inline constexpr std::array<const char*, kFigureCount> kFigureLabels = {
    "lblImpliedVolatility", "lblCurveBefore",    "lblChanceProfit", "lblChanceExercise",
    "lblExpectedProfit",    "lblWithDividends",  "lblExDividend",   "lblCalledAway",
};

using FigureTexts = std::array<std::string, kFigureCount>;

struct AnalysisFigures {
  std::optional<CurveBefore> before;
  std::optional<Chances> chances;
  std::optional<ResultsWithDividends> withDividends;
  std::optional<ExDividendCheck> exDividend;
};

std::string ImpliedVolatilityText(const ImpliedVolatility& solved, int16_t operationCode,
                                  Money premium, const NumberLocale& locale);

// Every figure but the implied volatility's; `options` is the number of options.
void WriteFigures(const AnalysisFigures& figures, int16_t operationCode, Money options,
                  const Locale& locale, FigureTexts& texts);

// The volatility as the box shows it: a percent with two decimals, no grouping.
std::string VolatilityBoxText(double volatility, const NumberLocale& locale);

inline constexpr const char* kNoOption = "This kind has no option: there is nothing to analyze.";
inline constexpr const char* kNothingToAnalyze =
    "This run has no payoff at expiration: there is nothing to analyze.";
inline constexpr const char* kSharesAlone =
    "This kind has no option to price: type the dividends its shares receive to count them.";

}  // namespace ksv
