#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Kinds.h"
#include "calc/Transaction.h"
#include "chart/ExDividendCheck.h"
#include "chart/PayoffAnalysis.h"
#include "common/DateText.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

Money Amount(double value) {
  return M(value).value();
}

const Commissions kNoFees{};
const Commissions kFees{Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)};

// Text3, Text4, Text6, Text7, Text9 as typed; the trade runs 30 days from Monday Jan 5, 1998.
struct Boxes {
  std::string p3, p4, premium, options, strike;
};

CalcInputs InputsOf(int16_t code, const Boxes& b, const Commissions& fees,
                    const std::string& end = "Feb 4, 1998") {
  CalcInputs in;
  in.texts = {"Jan 5, 1998", end, b.p3, b.p4, "", b.premium, b.options, "XYZ", b.strike};
  in.operationCode = code;
  in.fees = fees;
  in.numbers = &kEnglish.number;
  in.dates = &kEnglish.date;
  return in;
}

PayoffInput PayoffOf(const CalcInputs& in) {
  const CalcOutcome run = ComputeTransaction(in);
  EXPECT_EQ(run.end, RunEnd::kDone);
  return {in.operationCode, run.values, in.fees, "", in.texts};
}

DayNumber Day(const std::string& text) {
  return *ParseDateText(text, kEnglish.date);
}

const TradeDays kDays{Day("Jan 5, 1998"), Day("Feb 4, 1998")};
constexpr double kYears = 30.0 / 365;

AnalysisInputs Model(double spot, double volatility, double rate) {
  AnalysisInputs inputs;
  inputs.volatility = volatility;
  inputs.rate = rate;
  inputs.spot = Amount(spot);
  inputs.valuationDay = kDays.first;
  return inputs;
}

TEST(Days, AreCalendarDaysOver365) {
  EXPECT_DOUBLE_EQ(YearsBetween(kDays.first, kDays.expiration), kYears);
}

// The expected profit at expiration and the chance that it is above zero, by a plain midpoint
// quadrature of the curve over the stock's lognormal law, `income` added to every profit.
struct Quadrature {
  double expected = 0;
  double chance = 0;
};

Quadrature Integrate(const PayoffCurve& curve, double forward, double spread, double income) {
  Quadrature q;
  const int steps = 40000;
  for (int i = 0; i < steps; ++i) {
    const double z = -9 + 18.0 * (i + 0.5) / steps;
    const double price = forward * std::exp(-spread * spread / 2 + spread * z);
    const double weight = std::exp(-z * z / 2) / std::sqrt(2 * M_PI) * 18.0 / steps;
    const double profit =
        static_cast<double>(curve.ProfitAt(M(price).value()).value().Units()) / Money::kScale +
        income;
    q.expected += weight * profit;
    if (profit > 0) q.chance += weight;
  }
  return q;
}

// A sold put without fees keeps $150 a share-hundred above 43.50, and its expected profit is
// the premium less the put's undiscounted European value: closed forms to compare with.
TEST(Chances, OfASoldPutAgreeWithTheClosedForms) {
  const PayoffInput put = PayoffOf(InputsOf(4, {"", "", "1.50", "5", "45"}, kNoFees));
  const PayoffCurve curve = *PayoffCurve::For(put);
  const AnalysisInputs model = Model(46, 0.35, 0.05);
  const std::optional<Chances> chances = ChancesAtExpiration(curve, put, kDays, model);
  ASSERT_TRUE(chances.has_value());
  const Market market{46, 0.05, 0, {}};
  EXPECT_NEAR(chances->profit, ChanceAbove(market, kYears, 0.35, 43.5), 1e-6);
  EXPECT_NEAR(*chances->exercised, 1 - ChanceAbove(market, kYears, 0.35, 45), 1e-9);
  const double put45 = EuropeanPrice({OptionRight::kPut, 45, kYears}, market, 0.35);
  EXPECT_NEAR(chances->expectedProfit, 500 * (1.5 - put45 * std::exp(0.05 * kYears)), 0.01);
}

// The expectation piece by piece against a plain quadrature of the curve over the stock's
// law, with every fee, for each kind with an option.
TEST(Chances, ExpectedProfitAgreesWithAQuadratureOfTheCurve) {
  struct Row {
    int16_t code;
    Boxes boxes;
  };
  const Row rows[] = {{2, {"48", "", "2.50", "5", "50"}},
                      {3, {"", "56", "2.50", "5", "50"}},
                      {4, {"", "", "1.50", "5", "45"}},
                      {5, {"", "", "1.00", "5", "55"}},
                      {7, {"52", "", "4.00", "3", "50"}}};
  for (const Row& row : rows) {
    const PayoffInput input = PayoffOf(InputsOf(row.code, row.boxes, kFees));
    const PayoffCurve curve = *PayoffCurve::For(input);
    const AnalysisInputs model = Model(50, 0.40, 0.04);
    const Quadrature q =
        Integrate(curve, 50 * std::exp(0.04 * kYears), 0.40 * std::sqrt(kYears), 0);
    const std::optional<Chances> chances = ChancesAtExpiration(curve, input, kDays, model);
    ASSERT_TRUE(chances.has_value());
    EXPECT_NEAR(chances->expectedProfit, q.expected, 0.05) << row.code;
    EXPECT_NEAR(chances->profit, q.chance, 1e-4) << row.code;
  }
}

// A covered call's shares bring in the dividend that goes ex before expiration, which its
// expiration curve counts; the stock ends lower by it, as the escrowed law has it.
TEST(Chances, ACoveredCallCountsTheDividendItsSharesBringIn) {
  PayoffInput input = PayoffOf(InputsOf(7, {"52", "", "4.00", "5", "50"}, kFees));
  const PayoffCurve plain = *PayoffCurve::For(input);
  input.dividends = Amount(750);
  const PayoffCurve curve = *PayoffCurve::For(input);
  AnalysisInputs model = Model(52, 0.40, 0.04);
  model.dividends = {{Day("Jan 26, 1998"), Amount(1.5)}};
  const double escrowed = 52 - 1.5 * std::exp(-0.04 * 21 / 365.0);
  const Quadrature q =
      Integrate(plain, escrowed * std::exp(0.04 * kYears), 0.40 * std::sqrt(kYears), 500 * 1.5);
  const std::optional<Chances> chances = ChancesAtExpiration(curve, input, kDays, model);
  ASSERT_TRUE(chances.has_value());
  EXPECT_NEAR(chances->expectedProfit, q.expected, 0.05);
  EXPECT_NEAR(chances->profit, q.chance, 1e-4);
}

// On the trade's own day, at its own stock price and at the volatility its premium implies, the
// position is worth what it cost: closing it loses the fees of both trades.
TEST(CurveBefore, OnTheFirstDayLosesOnlyTheFees) {
  const PayoffInput call = PayoffOf(InputsOf(2, {"48", "", "2.50", "5", "50"}, kFees));
  AnalysisInputs model = Model(48, 0, 0.05);
  const double worth = 2.5;
  // The volatility whose American price is the premium.
  double low = 0.0001, high = 5;
  for (int i = 0; i < 60; ++i) {
    const double middle = (low + high) / 2;
    (AmericanPrice({OptionRight::kCall, 50, kYears}, {48, 0.05, 0, {}}, middle) > worth ? high
                                                                                        : low) =
        middle;
  }
  model.volatility = (low + high) / 2;
  const double fees = 10 + 2 * (15 + 5 * 1.25);
  EXPECT_NEAR(ProfitBefore(call, kDays, model, 48), -fees, 1e-4);
}

// At expiration the option is worth what exercise brings: the curve is the expiration curve
// with the trade that closes it, and its break-evens follow.
TEST(CurveBefore, OnTheLastDayIsTheExpirationCurveWithAClosingTrade) {
  const PayoffInput put = PayoffOf(InputsOf(4, {"", "", "1.50", "5", "45"}, kFees));
  const PayoffFacts facts = *FindFacts(*PayoffCurve::For(put));
  AnalysisInputs model = Model(45, 0.3, 0.05);
  model.valuationDay = kDays.expiration;
  for (double price : {30.0, 44.0, 45.0, 60.0}) {
    const double expected = 728.75 - 500 * std::max(45 - price, 0.0) - 21.25;
    EXPECT_NEAR(ProfitBefore(put, kDays, model, price), expected, 1e-9) << price;
  }
  const std::optional<CurveBefore> curve = CurveBeforeExpiration(put, facts, kDays, model);
  ASSERT_TRUE(curve.has_value());
  EXPECT_EQ(curve->prices.size(), static_cast<size_t>(kCurveBeforeSamples));
  // 45 - (728.75 - 21.25) / 500 = 43.585, which the halving finds within a ten-thousandth.
  ASSERT_EQ(curve->breakEvens.size(), 1u);
  EXPECT_TRUE(curve->breakEvens[0] == Amount(43.58) || curve->breakEvens[0] == Amount(43.59));
}

// The curve is drawn from a rougher lattice, but its break-evens are those of the full one: a
// covered call and a naked put before a dividend, each break-even against the profit on the
// full lattice halved down to a ten-thousandth here, and the drawn curve within a cent a share.
TEST(CurveBefore, BreakEvensAreOnTheFullLatticeAndTheCurveWithinACent) {
  struct Case {
    int16_t code;
    Boxes boxes;
    double volatility;
  };
  const Case cases[] = {
      {2, {"48", "", "2.50", "5", "50"}, 0.35},
      {4, {"", "", "1.50", "5", "45"}, 0.45},
  };
  for (const Case& c : cases) {
    const PayoffInput input = PayoffOf(InputsOf(c.code, c.boxes, kFees));
    const PayoffFacts facts = *FindFacts(*PayoffCurve::For(input));
    AnalysisInputs model = Model(48, c.volatility, 0.05);
    model.dividends = {{Day("Jan 26, 1998"), Amount(1)}};
    model.valuationDay = Day("Jan 12, 1998");
    const std::optional<CurveBefore> curve = CurveBeforeExpiration(input, facts, kDays, model);
    ASSERT_TRUE(curve.has_value()) << c.code;
    std::vector<Money> expected;
    for (size_t i = 0; i < curve->prices.size(); ++i) {
      const double price = static_cast<double>(curve->prices[i].Units()) / Money::kScale;
      const double full = ProfitBefore(input, kDays, model, price);
      EXPECT_NEAR(static_cast<double>(curve->profits[i].Units()) / Money::kScale, full, 500 * 0.01)
          << c.code << " at " << price;
      if (i == 0) continue;
      const double before = static_cast<double>(curve->prices[i - 1].Units()) / Money::kScale;
      const double previous = ProfitBefore(input, kDays, model, before);
      if ((previous >= 0) == (full >= 0)) continue;
      double low = before, high = price;
      while (high - low > 1e-4) {
        const double middle = (low + high) / 2;
        ((ProfitBefore(input, kDays, model, middle) >= 0) == (full >= 0) ? high : low) = middle;
      }
      expected.push_back(Amount(std::floor((low + high) / 2 * 100 + 0.5) / 100));
    }
    ASSERT_FALSE(expected.empty()) << c.code;
    EXPECT_EQ(curve->breakEvens, expected) << c.code;
  }
}

TEST(CurveBefore, NotForAKindWithoutAnOption) {
  const PayoffInput stock{CodeOf(KindCode::kStockTrade), {}, kNoFees, "", {}};
  PayoffFacts facts;
  facts.rangeEnd = Amount(100);
  EXPECT_FALSE(CurveBeforeExpiration(stock, facts, kDays, Model(50, 0.3, 0.05)).has_value());
}

AnalysisInputs WithDividend(double spot, double dividend, const std::string& exDate) {
  AnalysisInputs inputs = Model(spot, 0.25, 0.05);
  inputs.dividends = {{Day(exDate), Amount(dividend)}};
  return inputs;
}

// Deep in the money a dollar of dividend outweighs the little time value left: exercise is
// likely. Out of the money it is not.
TEST(ExDividendCheck, GivesTheVerdictWithItsReasonInNumbers) {
  const CalcInputs run = InputsOf(2, {"60", "", "10.50", "5", "50"}, kFees);
  const PayoffInput call = PayoffOf(run);
  const std::optional<ExDividendCheck> deep =
      CheckExDividend(call, kDays, WithDividend(60, 1, "Jan 26, 1998"), run);
  ASSERT_TRUE(deep.has_value());
  EXPECT_TRUE(deep->likely);
  EXPECT_LT(deep->timeValue, deep->dividend);
  EXPECT_GT(deep->chance, 0.9);
  EXPECT_EQ(deep->lastDay, Day("Jan 23, 1998"));

  const CalcInputs out = InputsOf(2, {"45", "", "0.50", "5", "50"}, kFees);
  const std::optional<ExDividendCheck> far =
      CheckExDividend(PayoffOf(out), kDays, WithDividend(45, 0.2, "Jan 26, 1998"), out);
  ASSERT_TRUE(far.has_value());
  EXPECT_FALSE(far->likely);
  EXPECT_GT(far->timeValue, far->dividend);
  EXPECT_LT(far->chance, 0.05);
}

// The lowest price of exercise is where the lattice turns from holding to exercising, priced
// as of the last trading day with nothing but the ex-date between it and the dividend (no
// exercise over the weekend).
TEST(ExDividendCheck, TheLowestExercisePriceBoundsTheLatticesExerciseRegion) {
  const CalcInputs run = InputsOf(7, {"52", "", "3.00", "5", "50"}, kFees);
  const PayoffInput call = PayoffOf(run);
  const AnalysisInputs inputs = WithDividend(52, 1.5, "Jan 26, 1998");
  const std::optional<ExDividendCheck> check = CheckExDividend(call, kDays, inputs, run);
  ASSERT_TRUE(check.has_value() && check->lowestPrice.has_value());
  const OptionTerms terms = TermsFrom(call, kDays, check->lastDay);
  const double dividendThen = 1.5 * std::exp(-0.05 * 3 / 365.0);
  for (double factor : {0.99, 1.01}) {
    const double stock = *check->lowestPrice * factor;
    const Market eve{stock, 0.05, 0, {CashDividend{1e-9, dividendThen}}};
    const double american = AmericanPrice(terms, eve, inputs.volatility);
    if (factor > 1) {
      EXPECT_NEAR(american, stock - 50, 1e-6);
    } else {
      EXPECT_GT(american, stock - 50 + 0.001);
    }
  }
}

// Martin Luther King, Jr. Day closed the exchange on Monday, Jan 19, 1998.
TEST(ExDividendCheck, TheLastDayIsTheExchangesTradingDayBeforeTheExDate) {
  const CalcInputs run = InputsOf(2, {"60", "", "10.50", "5", "50"}, kFees);
  const std::pair<const char*, const char*> cases[] = {{"Jan 20, 1998", "Jan 16, 1998"},
                                                       {"Jan 14, 1998", "Jan 13, 1998"},
                                                       {"Jan 12, 1998", "Jan 9, 1998"}};
  for (const auto& [exDate, lastDay] : cases) {
    const std::optional<ExDividendCheck> check =
        CheckExDividend(PayoffOf(run), kDays, WithDividend(60, 1, exDate), run);
    ASSERT_TRUE(check.has_value()) << exDate;
    EXPECT_EQ(check->lastDay, Day(lastDay)) << exDate;
  }
}

// Called away the day before the ex-date, the trade is the engine's run that ends that day;
// held, it is the main window's run.
TEST(ExDividendCheck, CalledAwayResultsAreTheEnginesOnTheShorterPeriod) {
  const CalcInputs run = InputsOf(2, {"48", "", "2.50", "5", "50"}, kFees);
  const std::optional<ExDividendCheck> check =
      CheckExDividend(PayoffOf(run), kDays, WithDividend(48, 0.5, "Jan 12, 1998"), run);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(
      check->calledAway.writes,
      ComputeTransaction(InputsOf(2, {"48", "", "2.50", "5", "50"}, kFees, "Jan 9, 1998")).writes);
  EXPECT_EQ(check->held.writes, ComputeTransaction(run).writes);
  EXPECT_NE(check->calledAway.writes, check->held.writes);
}

TEST(ExDividendCheck, OnlyForASoldCallWithADividendBeforeExpiration) {
  const CalcInputs put = InputsOf(4, {"", "", "1.50", "5", "45"}, kFees);
  EXPECT_FALSE(
      CheckExDividend(PayoffOf(put), kDays, WithDividend(45, 1, "Jan 26, 1998"), put).has_value());
  const CalcInputs call = InputsOf(5, {"", "", "1.00", "5", "55"}, kFees);
  const PayoffInput naked = PayoffOf(call);
  EXPECT_TRUE(CheckExDividend(naked, kDays, WithDividend(50, 1, "Jan 26, 1998"), call));
  EXPECT_FALSE(CheckExDividend(naked, kDays, WithDividend(50, 1, "Feb 5, 1998"), call));
  EXPECT_FALSE(CheckExDividend(naked, kDays, WithDividend(50, 1, "Jan 5, 1998"), call));
  EXPECT_FALSE(CheckExDividend(naked, kDays, Model(50, 0.25, 0.05), call));
}

// Before each dividend the check is made as of its own last trading day; the first where
// exercise is likely gives the verdict, and one dividend alone gives what it gave by itself.
TEST(ExDividendCheck, TheFirstDividendWhereExerciseIsLikelyIsTheVerdict) {
  const TradeDays days{Day("Jan 5, 1998"), Day("Jul 17, 1998")};
  const CalcInputs run = InputsOf(2, {"60", "", "11.00", "5", "50"}, kFees, "Jul 17, 1998");
  const PayoffInput call = PayoffOf(run);
  AnalysisInputs inputs = Model(60, 0.25, 0.05);
  inputs.dividends = {{Day("Feb 9, 1998"), Amount(0.05)},
                      {Day("May 11, 1998"), Amount(1.5)},
                      {Day("Aug 10, 1998"), Amount(1.5)}};
  const std::optional<ExDividendCheck> check = CheckExDividend(call, days, inputs, run);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->checked, 2);  // the third goes ex after expiration
  EXPECT_EQ(check->number, 2);
  EXPECT_TRUE(check->likely);
  EXPECT_EQ(check->lastDay, Day("May 8, 1998"));
  EXPECT_DOUBLE_EQ(check->receivedBefore, 0.05);
  EXPECT_DOUBLE_EQ(check->receivedHeld, 1.55);

  // The second alone, seen from the same first day, gives the same verdict at its own date
  // but for the first's small drop in the escrowed stock.
  AnalysisInputs alone = inputs;
  alone.dividends = {inputs.dividends[1]};
  const std::optional<ExDividendCheck> one = CheckExDividend(call, days, alone, run);
  ASSERT_TRUE(one.has_value());
  EXPECT_EQ(one->checked, 1);
  EXPECT_EQ(one->lastDay, check->lastDay);
  EXPECT_NEAR(one->timeValue, check->timeValue, 1e-9);
  ASSERT_TRUE(one->lowestPrice && check->lowestPrice);
  EXPECT_NEAR(*one->lowestPrice, *check->lowestPrice, 1e-4);
  EXPECT_LT(check->chance, one->chance);
}

// Where exercise is unlikely before every dividend, the first gives the verdict; the held call
// before an earlier dividend keeps the later ones' worth, so it keeps more time value than the
// European price would give it.
TEST(ExDividendCheck, UnlikelyBeforeEveryDividendTheFirstIsTold) {
  const TradeDays days{Day("Jan 5, 1998"), Day("Jul 17, 1998")};
  const CalcInputs run = InputsOf(2, {"48", "", "2.50", "5", "50"}, kFees, "Jul 17, 1998");
  AnalysisInputs inputs = Model(48, 0.25, 0.05);
  inputs.dividends = {{Day("Feb 9, 1998"), Amount(0.2)}, {Day("May 11, 1998"), Amount(0.2)}};
  const std::optional<ExDividendCheck> check = CheckExDividend(PayoffOf(run), days, inputs, run);
  ASSERT_TRUE(check.has_value());
  EXPECT_EQ(check->checked, 2);
  EXPECT_EQ(check->number, 1);
  EXPECT_FALSE(check->likely);
  EXPECT_EQ(check->lastDay, Day("Feb 6, 1998"));
  EXPECT_DOUBLE_EQ(check->receivedBefore, 0);
}

}  // namespace
}  // namespace ksv
