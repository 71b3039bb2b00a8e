#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/AnalysisColumns.h"

namespace ksv {
namespace {

// Percents with two decimals, the expected profit to the cent, as plain numbers.
TEST(AnalysisColumns, AreTheInputsAndTheChancesAsPlainNumbers) {
  AnalysisInputs inputs;
  inputs.volatility = 0.594531;
  inputs.rate = 0.0425;
  Chances chances{0.59663, 0.38187, -27.355};
  EXPECT_EQ(AnalysisColumns(inputs, chances),
            (std::vector<std::string>{"59.45", "4.25", "59.66", "38.19", "-27.36"}));
  chances.exercised.reset();
  EXPECT_EQ(AnalysisColumns(inputs, chances)[3], "");
  EXPECT_EQ(AnalysisColumns(inputs, std::nullopt),
            (std::vector<std::string>{"59.45", "4.25", "", "", ""}));
}

}  // namespace
}  // namespace ksv
