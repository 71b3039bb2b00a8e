#include "chart/AnalysisColumns.h"

#include "common/NumberFormat.h"
#include "history/HistoryRecord.h"

namespace ksv {
namespace {

// A percent with two decimals and a period, as the other plain numbers of the file are.
std::string PlainPercent(double fraction) {
  return FormatNumber(fraction * 100, "0.00", NumberLocale{});
}

// Rounded to the cent once, from the value: scaling it by 100 first could round it up to a half.
std::string PlainCents(double dollars) {
  if (!M(dollars).ok()) return "";
  return FormatNumber(dollars, "0.##", NumberLocale{});
}

}  // namespace

std::vector<std::string> AnalysisColumns(const AnalysisInputs& inputs,
                                         const std::optional<Chances>& chances) {
  std::vector<std::string> columns(kAnalysisColumns.size());
  columns[0] = PlainPercent(inputs.volatility);
  columns[1] = PlainPercent(inputs.rate);
  if (!chances) return columns;
  columns[2] = PlainPercent(chances->profit);
  columns[3] = chances->exercised ? PlainPercent(*chances->exercised) : "";
  columns[4] = PlainCents(chances->expectedProfit);
  return columns;
}

}  // namespace ksv
