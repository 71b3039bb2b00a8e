#pragma once
// What the history keeps of a calculation beside its lines: when it was made, under which kind
// of transaction, and the calculation as numbers.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/Record.h"
#include "calc/Roll.h"
#include "common/Calendar.h"

namespace ksv {

// What the payoff chart's analysis made of a run while it showed it, with the inputs of its
// last analysis (a run that was never charted has none): the last columns of the saved history.
inline constexpr std::array<std::string_view, 5> kAnalysisColumns = {
    "Analysis: Volatility (%)", "Analysis: Interest rate (%)", "Analysis: Chance of a profit (%)",
    "Analysis: Chance of exercise (%)", "Analysis: Expected profit"};

// The columns of a roll of a sold option, after the analysis's.
inline constexpr std::array<std::string_view, 7> kRollColumns = {
    "Roll: Campaign",
    "Roll: Number",
    "Roll: Net credit",
    "Roll: Campaign profit if it expires",
    "Roll: Campaign profit if exercised",
    "Roll: Break-even",
    "Roll: Potential loss"};

// A roll of a sold option: the campaign it belongs to (counted from 1 over the program's run),
// which roll of it, and its figures.
struct RollRecord {
  int campaign = 0;
  RollResult result;
  std::string description;  // the roll's line in the campaign
};

struct HistoryRecord {
  LocalTime made;
  std::string kind;  // the caption of the kind's button
  CalcRecord calc;
  // By kAnalysisColumns, as plain numbers; empty for a run the chart has not analysed.
  std::vector<std::string> analysis = {};
  // A roll, whose calc is empty.
  std::optional<RollRecord> roll = std::nullopt;
};

using HistoryRecords = std::vector<HistoryRecord>;

}  // namespace ksv
