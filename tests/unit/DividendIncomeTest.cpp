#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/Kinds.h"
#include "calc/Transaction.h"
#include "chart/DividendIncome.h"
#include "common/DateText.h"

namespace ksv {
namespace {

const Locale kEnglish = EnglishUnitedStates();

Money Amount(double value) {
  return M(value).value();
}

DayNumber Day(const std::string& text) {
  return *ParseDateText(text, kEnglish.date);
}

// The engine's worked covered call: 5 calls strike 50 sold for 2.50 on shares at 48, fees 10,
// 15, 1.25, 15 and 0.75, Jan 5 to Feb 4, 1998 (M(A) = 12.1667).
PayoffInput WorkedCoveredCall() {
  CalcInputs in;
  in.texts = {"Jan 5, 1998", "Feb 4, 1998", "48", "", "", "2.50", "5", "XYZ", "50"};
  in.operationCode = CodeOf(KindCode::kCallOnStockOwned);
  in.fees = {Amount(10), Amount(15), Amount(1.25), Amount(15), Amount(0.75)};
  in.numbers = &kEnglish.number;
  in.dates = &kEnglish.date;
  const CalcOutcome run = ComputeTransaction(in);
  EXPECT_EQ(run.end, RunEnd::kDone);
  return {CodeOf(KindCode::kCallOnStockOwned), run.values, in.fees, "Sell call on stock you own",
          in.texts};
}

const DayNumber kFirst = Day("Jan 5, 1998");
const DayNumber kEnd = Day("Feb 4, 1998");

// By hand, with one dividend of 0.50 ex Jan 26 (held), one of 0.25 ex on the first date and
// one of 0.50 ex Feb 20, after expiration (neither counted):
//   received D = 100·(0.50 ⊗ 5) = 250.00
//   T + D = 971.25 + 250.00 = 1221.25;  (T + D) ⊗ M(A) = 1221.25 × 12.1667 = 14858.582375,
//     rounded 14858.5824;  V = 1228.75 ⊗ 12.1667 = 14949.8326
//   total TT + D = 2200.00 + 250.00 = 2450.00
//   annualized 14858.5824 + 14949.8326 = 29808.4150
//   percent 29808.4150 / (24000 + 10 + 15 + 3.75 + 15 + 6.25 = 24050) × 100 = 123.94...
TEST(DividendIncome, ACoveredCallByHandToTheCent) {
  const PayoffInput call = WorkedCoveredCall();
  const std::vector<Dividend> dividends = {{Day("Jan 5, 1998"), Amount(0.25)},
                                           {Day("Jan 26, 1998"), Amount(0.5)},
                                           {Day("Feb 20, 1998"), Amount(0.5)}};
  EXPECT_EQ(DividendsReceived(call, dividends, kFirst, kEnd).value(), Amount(250));
  const std::optional<ResultsWithDividends> with = WithDividends(call, dividends, kFirst, kEnd);
  ASSERT_TRUE(with.has_value());
  EXPECT_EQ(with->received, Amount(250));
  EXPECT_EQ(with->total, Amount(2450));
  EXPECT_EQ(with->annualized, Amount(29808.415));
  EXPECT_FLOAT_EQ(with->percent, static_cast<float>(29808.415 / 24050 * 100));
  ASSERT_EQ(with->counted.size(), 1u);
  EXPECT_EQ(with->counted[0].exDate, Day("Jan 26, 1998"));
  ASSERT_EQ(with->notCounted.size(), 2u);
  EXPECT_FALSE(with->notCounted[0].afterEnd);
  EXPECT_TRUE(with->notCounted[1].afterEnd);

  // The expiration curve adds the 250.00 at every price: the break-even moves from 45.5625 to
  // 48 + (10 - 1228.75 - 250) / 500 = 45.0625, the largest profit (at the strike, not
  // assigned) from 2218.75 to 2468.75, the largest loss (at 0) from 22781.25 to 22531.25.
  PayoffInput counted = call;
  counted.dividends = with->received;
  const PayoffFacts facts = *FindFacts(*PayoffCurve::For(counted));
  EXPECT_EQ(facts.breakEvens, std::vector<Money>{Amount(45.06)});
  EXPECT_EQ(facts.largestProfit.amount, Amount(2468.75));
  EXPECT_EQ(facts.largestLoss.amount, Amount(22531.25));
}

// Shares alone: M(Dbl(amount) × S) a dividend, over the cost of the shares and both trades.
// 100 shares Jan 5 to Mar 6, 1998 at 50 and 60, SF 10 (M(A) = 6.0833): T = 980, with the 0.40
// ex Feb 2 T + D = 1020, annualized 1020 × 6.0833 = 6204.966, percent 6204.966 / 5020 × 100.
TEST(DividendIncome, SharesAloneAddItToTheirOnlyLeg) {
  PayoffInput stock{
      CodeOf(KindCode::kStockTrade), {}, {Amount(10), {}, {}, {}, {}}, "Buy/Sell Stock"};
  stock.values.p3 = Amount(50);
  stock.values.p4 = Amount(60);
  stock.values.s = 100;
  stock.values.mA = Amount(6.0833);
  const std::vector<Dividend> dividends = {{Day("Feb 2, 1998"), Amount(0.4)}};
  const std::optional<ResultsWithDividends> with =
      WithDividends(stock, dividends, kFirst, Day("Mar 6, 1998"));
  ASSERT_TRUE(with.has_value());
  EXPECT_EQ(with->total, Amount(1020));
  EXPECT_EQ(with->annualized, Amount(6204.966));
  EXPECT_FLOAT_EQ(with->percent, static_cast<float>(6204.966 / 5020 * 100));
}

TEST(DividendIncome, OnlyWhereSharesAreHeld) {
  PayoffInput put{CodeOf(KindCode::kSellPut), {}, {}, "Sell put"};
  put.values.n = Amount(5);
  const std::vector<Dividend> dividends = {{Day("Jan 26, 1998"), Amount(0.5)}};
  EXPECT_FALSE(WithDividends(put, dividends, kFirst, kEnd).has_value());
  EXPECT_TRUE(DividendsReceived(put, dividends, kFirst, kEnd).value().IsZero());
  EXPECT_FALSE(WithDividends(WorkedCoveredCall(), {}, kFirst, kEnd).has_value());
}

}  // namespace
}  // namespace ksv
