#pragma once
// What the history keeps of a calculation beside its lines: when it was made, under which kind
// of transaction, and the calculation as numbers.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Record.h"
#include "common/Calendar.h"

namespace ksv {

// What the payoff chart's analysis made of a run while it showed it, with the inputs of its
// last analysis (a run that was never charted has none): the last columns of the saved history.
inline constexpr std::array<std::string_view, 5> kAnalysisColumns = {
    "Analysis: Volatility (%)", "Analysis: Interest rate (%)", "Analysis: Chance of a profit (%)",
    "Analysis: Chance of exercise (%)", "Analysis: Expected profit"};

struct HistoryRecord {
  LocalTime made;
  std::string kind;  // the caption of the kind's button
  CalcRecord calc;
  // By kAnalysisColumns, as plain numbers; empty for a run the chart has not analysed.
  std::vector<std::string> analysis = {};
};

using HistoryRecords = std::vector<HistoryRecord>;

}  // namespace ksv
