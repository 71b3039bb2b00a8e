#pragma once
// The chart's analysis of a run for the saved history: the inputs it was made with and what it
// found, as plain numbers in the order of kAnalysisColumns.

#include <optional>
#include <string>
#include <vector>

#include "chart/PayoffAnalysis.h"

namespace ksv {

std::vector<std::string> AnalysisColumns(const AnalysisInputs& inputs,
                                         const std::optional<Chances>& chances);

}  // namespace ksv
