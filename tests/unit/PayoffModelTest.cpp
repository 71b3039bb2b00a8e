#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Transaction.h"
#include "chart/PayoffModel.h"
#include "common/NumberFormat.h"
#include "tests/unit/NamedCases.h"

namespace ksv {
namespace {

using test::PrintTo;

const Locale kEnglish = EnglishUnitedStates();
// The format of the results panel's amounts.
constexpr const char* kMoneyFormat = "$#,###########0.00";

Money Amount(double value) {
  return M(value).value();
}

const Commissions kNoFees{};
// The fees of the worked examples.
const Commissions kFees{Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)};

// The boxes a kind reads, as typed: Text3, Text4, Text5, Text6, Text7, Text9.
struct Boxes {
  std::string p3, p4, shares, premium, options, strike;
};

CalcInputs InputsOf(int16_t code, const Boxes& b, const Commissions& fees) {
  CalcInputs in;
  in.texts = {"Jan 5, 1998", "Feb 4, 1998", b.p3,  b.p4,    b.shares,
              b.premium,     b.options,     "XYZ", b.strike};
  in.operationCode = code;
  in.fees = fees;
  in.numbers = &kEnglish.number;
  in.dates = &kEnglish.date;
  return in;
}

// What a run of the engine on those boxes hands to the chart.
PayoffCurve CurveOf(int16_t code, const Boxes& b, const Commissions& fees) {
  const CalcOutcome run = ComputeTransaction(InputsOf(code, b, fees));
  const std::optional<PayoffCurve> curve = PayoffCurve::For({code, run.values, fees, ""});
  EXPECT_TRUE(curve.has_value());
  return *curve;
}

struct Case {
  std::string name;
  int16_t code;
  Boxes boxes;
  Commissions fees;
  std::vector<double> breakEvens;
  double rangeEnd;
  double largestProfit;
  bool profitUnlimited;
  double largestLoss;
  bool lossUnlimited;
};

// Worked by hand. A covered call below the strike: 500·(x − 48) − SF + U; at or above it the
// engine's total 2200; just below the strike the execution fees are not yet paid, so the
// highest profit lies one ten-thousandth below it.
const std::vector<Case> kCases = {
    {"StockWithFees",
     1,
     {"50", "60", "100", "", "", ""},
     kFees,
     {50.20},
     200,
     14980,
     true,
     5020,
     false},
    {"StockWithoutFees",
     1,
     {"50", "60", "100", "", "", ""},
     kNoFees,
     {50},
     200,
     15000,
     true,
     5000,
     false},
    {"StockInexactBreakEven",
     1,
     {"10", "10", "3", "", "", ""},
     {Amount(1), {}, {}, {}, {}},
     {10.6667},
     20,
     28,
     true,
     32,
     false},
    {"CoveredCallWithFees",
     2,
     {"48", "", "", "2.50", "5", "50"},
     kFees,
     {45.5625},
     100,
     2218.70,
     false,
     22781.25,
     false},
    {"CoveredCallWithoutFees",
     2,
     {"48", "", "", "2.50", "5", "50"},
     kNoFees,
     {45.5},
     100,
     2250,
     false,
     22750,
     false},
    {"BuyStockSellCallWithFees",
     7,
     {"48", "", "", "2.50", "5", "50"},
     kFees,
     {45.5625},
     100,
     2218.70,
     false,
     22781.25,
     false},
    // Execution fees above the stock's gain: the curve falls back into a loss at the strike.
    {"CoveredCallTwoBreakEvens",
     2,
     {"48", "", "", "0", "5", "50"},
     {{}, {}, {}, Amount(1500), {}},
     {48, 49.9999},
     100,
     999.95,
     false,
     24000,
     false},
    {"BuyCallWithFees",
     3,
     {"", "56", "", "2.50", "5", "50"},
     kFees,
     {52.585},
     200,
     73707.50,
     true,
     1292.50,
     false},
    {"BuyCallWithoutFees",
     3,
     {"", "56", "", "2.50", "5", "50"},
     kNoFees,
     {52.5},
     200,
     73750,
     true,
     1250,
     false},
    {"BuyCallForNothing",
     3,
     {"", "56", "", "0", "5", "50"},
     kNoFees,
     {},
     200,
     75000,
     true,
     0,
     false},
    {"SellPutWithFees",
     4,
     {"", "", "", "1.50", "5", "45"},
     kFees,
     {43.58},
     100,
     728.75,
     false,
     21790,
     false},
    {"SellPutWithoutFees",
     4,
     {"", "", "", "1.50", "5", "45"},
     kNoFees,
     {43.5},
     100,
     750,
     false,
     21750,
     false},
    {"NakedCallWithFees",
     5,
     {"", "", "", "1.00", "5", "55"},
     kFees,
     {55.92},
     200,
     478.75,
     false,
     72040,
     true},
    {"NakedCallWithoutFees",
     5,
     {"", "", "", "1.00", "5", "55"},
     kNoFees,
     {56},
     200,
     500,
     false,
     72000,
     true},
    // No strike given: assigned at every price, the execution fees charged from 0 on.
    {"NakedCallWithoutStrike",
     5,
     {"", "", "", "1.00", "5", ""},
     kFees,
     {0.92},
     2,
     460,
     false,
     540,
     true},
};

class PayoffCases : public testing::TestWithParam<Case> {};

TEST_P(PayoffCases, BreakEvensAndExtremesAsWorkedByHand) {
  const Case& c = GetParam();
  const PayoffCurve curve = CurveOf(c.code, c.boxes, c.fees);
  const std::optional<PayoffFacts> facts = FindFacts(curve);
  ASSERT_TRUE(facts.has_value());
  std::vector<Money> expected;
  for (double price : c.breakEvens) expected.push_back(Amount(price));
  EXPECT_EQ(facts->breakEvens, expected);
  EXPECT_EQ(facts->rangeEnd, Amount(c.rangeEnd));
  EXPECT_EQ(facts->largestProfit.amount, Amount(c.largestProfit));
  EXPECT_EQ(facts->largestProfit.unlimited, c.profitUnlimited);
  EXPECT_EQ(facts->largestLoss.amount, Amount(c.largestLoss));
  EXPECT_EQ(facts->largestLoss.unlimited, c.lossUnlimited);
}

// Each break-even is the last price without a loss before the curve goes into one, or the
// first after it comes out: one ten-thousandth further on the other side, it loses.
TEST_P(PayoffCases, BreakEvensAreExactToTheTenThousandth) {
  const Case& c = GetParam();
  const PayoffCurve curve = CurveOf(c.code, c.boxes, c.fees);
  const std::optional<PayoffFacts> facts = FindFacts(curve);
  ASSERT_TRUE(facts.has_value());
  for (Money at : facts->breakEvens) {
    const Money below = Money::FromUnits(at.Units() - 1);
    const Money above = Money::FromUnits(at.Units() + 1);
    EXPECT_GE(curve.ProfitAt(at).value(), Money()) << at.PlainText();
    const bool lossBelow = curve.ProfitAt(below).value() < Money();
    const bool lossAbove = curve.ProfitAt(above).value() < Money();
    EXPECT_NE(lossBelow, lossAbove) << at.PlainText();
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PayoffCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// The engine's result label at a price, against the curve there.
struct EngineCase {
  std::string name;
  int16_t code;
  Boxes boxes;
  ResultLabel label;
  std::vector<double> prices;
  bool negated;  // the label is a potential loss: minus the profit
};

const std::vector<EngineCase> kEngineCases = {
    {"StockAtSalePrice",
     1,
     {"50", "60", "100", "", "", ""},
     ResultLabel::kStockTransactionProfit,
     {60},
     false},
    {"CoveredCallExecuted",
     2,
     {"48", "", "", "2.50", "5", "50"},
     ResultLabel::kTotalTransactionProfit,
     {50, 50.01, 75, 1000},
     false},
    {"CoveredCallWorthless",
     2,
     {"48", "", "", "2.50", "5", "50"},
     ResultLabel::kTransactionLoss,
     {0},
     true},
    {"BuyStockSellCallExecuted",
     7,
     {"52", "", "", "4.00", "2.5", "50"},
     ResultLabel::kTotalTransactionProfit,
     {50, 80},
     false},
    {"BuyCallAtExpectedPrice",
     3,
     {"", "56", "", "2.50", "5", "50"},
     ResultLabel::kOptionTransactionProfit,
     {56},
     false},
    {"BuyCallExpired",
     3,
     {"", "56", "", "2.50", "5", "50"},
     ResultLabel::kTransactionLoss,
     {0, 49.99},
     true},
    {"SellPutKept",
     4,
     {"", "", "", "1.50", "5", "45"},
     ResultLabel::kOptionTransactionProfit,
     {45, 90},
     false},
    {"SellPutWorthless",
     4,
     {"", "", "", "1.50", "5", "45"},
     ResultLabel::kTransactionLoss,
     {0},
     true},
    {"NakedCallKept",
     5,
     {"", "", "", "1.00", "5", "55"},
     ResultLabel::kOptionTransactionProfit,
     {0, 54.99},
     false},
};

class EngineAgreement : public testing::TestWithParam<EngineCase> {};

TEST_P(EngineAgreement, TheCurveGivesTheEnginesFigure) {
  const EngineCase& c = GetParam();
  const CalcInputs inputs = InputsOf(c.code, c.boxes, kFees);
  const CalcOutcome outcome = ComputeTransaction(inputs);
  ASSERT_EQ(outcome.end, RunEnd::kDone);
  std::string shown;
  for (const LabelWrite& write : outcome.writes) {
    if (write.label == c.label) shown = write.text;
  }
  ASSERT_FALSE(shown.empty());
  const PayoffCurve curve = CurveOf(c.code, c.boxes, kFees);
  for (double price : c.prices) {
    Money profit = curve.ProfitAt(Amount(price)).value();
    if (c.negated) profit = Money::FromUnits(-profit.Units());
    EXPECT_EQ(FormatNumber(profit, kMoneyFormat, kEnglish.number), shown) << "at " << price;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EngineAgreement, testing::ValuesIn(kEngineCases),
                         [](const testing::TestParamInfo<EngineCase>& info) {
                           return info.param.name;
                         });

TEST(PayoffCurve, OnlyKindsWithAStockPriceAtExpirationHaveOne) {
  for (int16_t code : {1, 2, 3, 4, 5, 7}) {
    EXPECT_TRUE(PayoffCurve::For({code, {}, {}, ""}).has_value()) << code;
  }
  for (int16_t code : {0, 6, 8})
    EXPECT_FALSE(PayoffCurve::For({code, {}, {}, ""}).has_value()) << code;
}

TEST(PayoffCurve, ThePiecesBeginAtAPositiveStrike) {
  EXPECT_EQ(CurveOf(2, {"48", "", "", "2.50", "5", "50"}, kFees).Breaks(),
            std::vector<Money>{Amount(50)});
  EXPECT_TRUE(CurveOf(5, {"", "", "", "1", "5", ""}, kFees).Breaks().empty());
  EXPECT_TRUE(CurveOf(1, {"50", "60", "100", "", "", ""}, kFees).Breaks().empty());
}

TEST(PayoffCurve, AmountsBeyondWhatIsDrawnAreNoFacts) {
  const Boxes rows[] = {
      {"", "", "", "1", "1e13", "55"},   // profits beyond money
      {"", "", "", "1", "1", "9e14"},    // a strike beyond the largest price
      {"", "", "", "9e12", "1", "55"},   // a break-even beyond it
      {"", "", "", "1", "9e12", "1e8"},  // profits beyond the largest drawn
  };
  for (const Boxes& row : rows) {
    EXPECT_FALSE(FindFacts(CurveOf(5, row, kNoFees)).has_value())
        << row.options << " " << row.strike;
  }
  EXPECT_TRUE(FindFacts(CurveOf(5, {"", "", "", "1", "1", "1e8"}, kNoFees)).has_value());
  // Profits that leave money far beyond the range, going away from zero, are no break-even.
  const std::optional<PayoffFacts> many =
      FindFacts(CurveOf(3, {"", "56", "", "0", "10000", "50"}, kNoFees));
  ASSERT_TRUE(many.has_value());
  EXPECT_TRUE(many->breakEvens.empty());
}

TEST(PriceRangeEnd, TwiceTheScaleRoundedUpToOneTwoOrFive) {
  struct Row {
    double scale;
    std::vector<double> breakEvens;
    double end;
  };
  const Row rows[] = {
      {50, {}, 100},  {48, {}, 100},   {56, {}, 200},  {0.3, {}, 1},      {0, {}, 10},
      {0, {0.92}, 2}, {50, {95}, 200}, {240, {}, 500}, {0.004, {}, 0.01}, {30000, {}, 100000},
  };
  for (const Row& row : rows) {
    std::vector<Money> breakEvens;
    for (double at : row.breakEvens) breakEvens.push_back(Amount(at));
    EXPECT_EQ(PriceRangeEnd(Amount(row.scale), breakEvens), Amount(row.end)) << row.scale;
  }
}

}  // namespace
}  // namespace ksv
