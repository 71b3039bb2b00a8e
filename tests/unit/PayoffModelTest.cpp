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

// Worked by hand. A covered call at or below the strike: 500·(x − 48) − SF + U; above it the
// engine's total 2200, less the execution fees, which the strike itself does not pay. Every
// break-even is the exact price rounded once to the cent.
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
     {10.67},
     20,
     28,
     true,
     32,
     false},
    // 10 + 22.46 / 500 = 10.04492: rounded once, not up to 10.0450 and then up again.
    {"StockBreakEvenRoundedOnce",
     1,
     {"10", "12", "500", "", "", ""},
     {Amount(11.23), {}, {}, {}, {}},
     {10.04},
     50,
     19977.54,
     true,
     5022.46,
     false},
    {"CoveredCallWithFees",
     2,
     {"48", "", "", "2.50", "5", "50"},
     kFees,
     {45.56},
     100,
     2218.75,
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
     {45.56},
     100,
     2218.75,
     false,
     22781.25,
     false},
    // At the strike the call expires and keeps the whole $100; above it the $1 is paid.
    {"CoveredCallLargestAtTheStrike",
     2,
     {"10", "", "", "1", "1", "10"},
     {{}, {}, {}, Amount(1), {}},
     {9},
     20,
     100,
     false,
     900,
     false},
    {"BuyStockSellCallLargestAtTheStrike",
     7,
     {"10", "", "", "1", "1", "10"},
     {{}, {}, {}, Amount(1), {}},
     {9},
     20,
     100,
     false,
     900,
     false},
    // Execution fees above the stock's gain: the curve falls back into a loss above the strike.
    {"CoveredCallTwoBreakEvens",
     2,
     {"48", "", "", "0", "5", "50"},
     {{}, {}, {}, Amount(1500), {}},
     {48, 50},
     100,
     1000,
     false,
     24000,
     false},
    {"BuyCallWithFees",
     3,
     {"", "56", "", "2.50", "5", "50"},
     kFees,
     {52.59},
     200,
     73707.50,
     true,
     1271.25,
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
    // Calls that expire are not sold: the loss is the premium and one trade, $210.
    {"BuyCallExpiredPaysOneTrade",
     3,
     {"", "56", "", "2", "1", "50"},
     {{}, Amount(10), {}, {}, {}},
     {52.20},
     200,
     14780,
     true,
     210,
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
    // No strike given: at 0 the call expires; above it, it is assigned with the execution fees.
    {"NakedCallWithoutStrike",
     5,
     {"", "", "", "1.00", "5", ""},
     kFees,
     {0.92},
     2,
     478.75,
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

// Half a cent to either side of each break-even the curve lies on both sides of zero.
TEST_P(PayoffCases, EachBreakEvenIsWithinHalfACentOfTheCrossing) {
  const Case& c = GetParam();
  const PayoffCurve curve = CurveOf(c.code, c.boxes, c.fees);
  const std::optional<PayoffFacts> facts = FindFacts(curve);
  ASSERT_TRUE(facts.has_value());
  for (Money at : facts->breakEvens) {
    const bool lossBelow = curve.ProfitAt(Money::FromUnits(at.Units() - 51)).value() < Money();
    const bool lossAbove = curve.ProfitAt(Money::FromUnits(at.Units() + 51)).value() < Money();
    EXPECT_NE(lossBelow, lossAbove) << at.PlainText();
  }
}

// The profit at single prices where the rules of exercise turn.
struct PointCase {
  std::string name;
  int16_t code;
  Boxes boxes;
  Commissions fees;
  double price;
  double profit;
};

const Commissions kExecution{{}, {}, {}, Amount(1), {}};
const Commissions kTrade{{}, Amount(10), {}, {}, {}};

const std::vector<PointCase> kPoints = {
    {"CoveredCallAtTheStrikeExpires", 2, {"10", "", "", "1", "1", "10"}, kExecution, 10, 100},
    {"CoveredCallAboveTheStrikeIsAssigned",
     2,
     {"10", "", "", "1", "1", "10"},
     kExecution,
     10.0001,
     99},
    {"BuyStockSellCallAtTheStrikeExpires", 7, {"10", "", "", "1", "1", "10"}, kExecution, 10, 100},
    {"NakedCallAtTheStrikeExpires", 5, {"", "", "", "1", "1", "10"}, kExecution, 10, 100},
    {"NakedCallAboveTheStrikeIsAssigned", 5, {"", "", "", "1", "1", "10"}, kExecution, 10.01, 98},
    {"SoldPutAtTheStrikeExpires", 4, {"", "", "", "1", "1", "10"}, kExecution, 10, 100},
    {"SoldPutBelowTheStrikeIsAssigned", 4, {"", "", "", "1", "1", "10"}, kExecution, 9.99, 98},
    {"BoughtCallAtTheStrikeExpires", 3, {"", "56", "", "2", "1", "50"}, kTrade, 50, -210},
    // Sold for $10.00, exactly the trade: not worth it.
    {"BoughtCallKeptWhereTheSalePaysOnlyItsFee",
     3,
     {"", "56", "", "2", "1", "50"},
     kTrade,
     50.10,
     -210},
    {"BoughtCallSoldWhereTheSalePaysMore",
     3,
     {"", "56", "", "2", "1", "50"},
     kTrade,
     50.1001,
     -209.99},
};

class PayoffPoints : public testing::TestWithParam<PointCase> {};

TEST_P(PayoffPoints, ProfitAtThePrice) {
  const PointCase& c = GetParam();
  EXPECT_EQ(CurveOf(c.code, c.boxes, c.fees).ProfitAt(Amount(c.price)).value(), Amount(c.profit));
}

INSTANTIATE_TEST_SUITE_P(Rules, PayoffPoints, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PointCase>& info) {
                           return info.param.name;
                         });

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
     {50.0001, 50.01, 75, 1000},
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
     {50.0001, 80},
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
     {0, 49.99, 50, 50.0425},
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
     {0, 54.99, 55},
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

// A call's piece of exercise begins a tick above its strike, a bought call's sale where it
// brings in more than the $21.25 trade (above 50.0425), a put's piece of expiry at its strike.
TEST(PayoffCurve, ThePiecesBeginWhereExerciseTurns) {
  EXPECT_EQ(CurveOf(2, {"48", "", "", "2.50", "5", "50"}, kFees).Breaks(),
            std::vector<Money>{Amount(50.0001)});
  EXPECT_EQ(CurveOf(5, {"", "", "", "1", "5", ""}, kFees).Breaks(),
            std::vector<Money>{Amount(0.0001)});
  EXPECT_EQ(CurveOf(3, {"", "56", "", "2.50", "5", "50"}, kFees).Breaks(),
            (std::vector<Money>{Amount(50.0001), Amount(50.0426)}));
  EXPECT_EQ(CurveOf(4, {"", "", "", "1.50", "5", "45"}, kFees).Breaks(),
            std::vector<Money>{Amount(45)});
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
