#include "chart/AnalysisColumns.h"

#include <cmath>
#include <cstdio>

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
