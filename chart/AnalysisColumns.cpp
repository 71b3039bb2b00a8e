#include "chart/AnalysisColumns.h"

#include <cmath>
#include <cstdio>
#include <variant>

#include "chart/AnalysisBoxes.h"
#include "chart/PayoffAnalysis.h"
#include "history/HistoryRecord.h"

namespace ksv {
namespace {

// A percent with two decimals and a period, as the other plain numbers of the file are.
std::string PlainPercent(double fraction) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", fraction * 100);
  return text;
}

std::string PlainCents(double dollars) {
  const CheckedMoney money = M(std::round(dollars * 100) / 100);
  return money.ok() ? money.value().PlainText() : "";
}

}  // namespace

std::vector<std::string> AnalysisColumns(const PayoffInput& input, const std::string& rate,
                                         const DateLocale& dates) {
  const std::optional<TradeDays> days = TradeDaysOf(input, dates);
  const std::optional<PayoffCurve> curve = PayoffCurve::For(input);
  if (!OptionOf(input.operationCode) || !days || !curve) return {};
  const auto read = ReadAnalysisBoxes(RunBoxes(input, rate), *days, dates);
  const auto* inputs = std::get_if<AnalysisInputs>(&read);
  if (!inputs) return {};
  std::vector<std::string> columns(kAnalysisColumns.size());
  columns[1] = PlainPercent(inputs->rate);
  const ImpliedVolatility solved = TradeVolatility(input, *days, *inputs);
  if (solved.outcome != ImpliedVolatility::Outcome::kFound) return columns;
  AnalysisInputs model = *inputs;
  model.volatility = solved.volatility;
  columns[0] = PlainPercent(solved.volatility);
  const std::optional<Chances> chances = ChancesAtExpiration(*curve, input, *days, model);
  if (!chances) return columns;
  columns[2] = PlainPercent(chances->profit);
  columns[3] = chances->exercised ? PlainPercent(*chances->exercised) : "";
  columns[4] = PlainCents(chances->expectedProfit);
  return columns;
}

}  // namespace ksv
