#pragma once
// The analysis of a run for the saved history: what the chart window shows for it before the
// user types anything, as plain numbers in the order of kAnalysisColumns.

#include <string>
#include <vector>

#include "chart/PayoffModel.h"
#include "common/Locale.h"

namespace ksv {

// Empty where the analysis has nothing to say: a kind without an option, dates that do not
// read, a stock price of 0; the volatility and what follows from it are empty where no
// volatility gives the premium.
std::vector<std::string> AnalysisColumns(const PayoffInput& input, const std::string& rate,
                                         const DateLocale& dates);

}  // namespace ksv
