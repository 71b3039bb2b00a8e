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

// 1.115 is stored as 1.11499999...; scaled by 100 it would round up to 111.5 first.
TEST(AnalysisColumns, RoundTheCentsOnceFromTheValue) {
  const AnalysisInputs inputs;
  const std::pair<double, const char*> cases[] = {{1.115, "1.11"}, {-1.115, "-1.11"}, {2.5, "2.5"},
                                                  {0.004, "0"},    {-0.004, "0"},     {12, "12"}};
  for (const auto& [expected, text] : cases) {
    EXPECT_EQ(AnalysisColumns(inputs, Chances{0.5, 0.5, expected})[4], text) << expected;
  }
}

}  // namespace
}  // namespace ksv
