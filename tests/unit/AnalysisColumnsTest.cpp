#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Transaction.h"
#include "chart/AnalysisColumns.h"
#include "chart/OptionPricing.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

// Text3, Text6, Text7, Text9 as typed, 30 days from Jan 5, 1998, without fees.
PayoffInput RunOf(int16_t code, const std::string& p3, const std::string& premium,
                  const std::string& strike) {
  CalcInputs in;
  in.texts = {"Jan 5, 1998", "Feb 4, 1998", p3, "56", "100", premium, "5", "XYZ", strike};
  in.operationCode = code;
  in.numbers = &kEnglish.number;
  in.dates = &kEnglish.date;
  const CalcOutcome run = ComputeTransaction(in);
  EXPECT_EQ(run.end, RunEnd::kDone);
  return {code, run.values, {}, "", in.texts};
}

// A sold put without fees, the stock taken at the strike: its volatility gives back the premium,
// and it keeps a profit above 43.50.
TEST(AnalysisColumns, AreTheFiguresARunFillsTheChartWith) {
  const std::vector<std::string> columns =
      AnalysisColumns(RunOf(4, "", "1.50", "45"), "5", kEnglish.date);
  ASSERT_EQ(columns.size(), 5u);
  const double volatility = std::stod(columns[0]) / 100;
  const double years = 30 / 365.0;
  const Market market{45, 0.05, 0, {}};
  EXPECT_NEAR(AmericanPrice({OptionRight::kPut, 45, years}, market, volatility), 1.50, 0.001);
  EXPECT_EQ(columns[1], "5.00");
  EXPECT_NEAR(std::stod(columns[2]) / 100, ChanceAbove(market, years, volatility, 43.5), 0.0001);
  EXPECT_NEAR(std::stod(columns[3]) / 100, 1 - ChanceAbove(market, years, volatility, 45), 0.0001);
  EXPECT_FALSE(columns[4].empty());
}

TEST(AnalysisColumns, AreEmptyWhereThereIsNothingToSay) {
  EXPECT_TRUE(AnalysisColumns(RunOf(1, "50", "", ""), "5", kEnglish.date).empty());
  EXPECT_TRUE(AnalysisColumns(RunOf(6, "", "2", "3.50"), "5", kEnglish.date).empty());
  // No strike: no stock price to take.
  EXPECT_TRUE(AnalysisColumns(RunOf(5, "", "1", ""), "5", kEnglish.date).empty());
  // A call sold for more than the stock is worth has no volatility, and so no chances.
  const std::vector<std::string> dear =
      AnalysisColumns(RunOf(5, "", "60", "50"), "5", kEnglish.date);
  EXPECT_EQ(dear, (std::vector<std::string>{"", "5.00", "", "", ""}));
}

}  // namespace
}  // namespace ksv
