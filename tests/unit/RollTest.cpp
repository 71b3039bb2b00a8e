#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/unit/NamedCases.h"

#include "calc/Roll.h"

namespace ksv {
namespace {

using test::PrintTo;

Money Amount(double value) {
  return M(value).value();
}

Commissions Fees(double sf, double of, double op, double xf, double xp) {
  return {Amount(sf), Amount(of), Amount(op), Amount(xf), Amount(xp)};
}

const Commissions kNoFees;
// SF 10, OF 15, OP 1.25, XF 15, XP 0.75.
const Commissions kBrokerFees = Fees(10, 15, 1.25, 15, 0.75);

// The first sale of every case; the new options expire 73 days later, so that the campaign's
// annualization factor is 365 / 73 = 5 exactly.
const DayNumber kFirstSale = DayNumberFromDate({2027, 1, 4});
constexpr int kCampaignDays = 73;

SoldOption Option(double premium, float count, double strike, DayNumber sale, int expiresAfter) {
  return {sale, Amount(premium), count, Amount(strike), sale + expiresAfter};
}

Campaign Start(RollPosition position, double sharePrice, const SoldOption& sold,
               const Commissions& fees) {
  const std::optional<Campaign> campaign = FirstCampaign(position, Amount(sharePrice), sold, fees);
  EXPECT_TRUE(campaign.has_value());
  return campaign.value_or(Campaign{});
}

// Bought back 20 days after the first sale, the new option sold the same day.
RollTrades Trades(double buyBack, double premium, float count, double strike, double expected) {
  const DayNumber day = kFirstSale + 20;
  return {day, Amount(buyBack), Option(premium, count, strike, day, kCampaignDays - 20),
          Amount(expected)};
}

struct RollCase {
  const char* name;
  RollPosition position;
  double sharePrice;
  SoldOption first;
  RollTrades trades;
  Commissions fees;
  // Figured by hand, in dollars.
  double received, buyBackCost, closedProfit, rollNet;
  double expires, exercised, breakEven;
  std::optional<double> potentialLoss;
  std::optional<float> protection;  // percent
};

const std::vector<RollCase>& Cases() {
  using enum RollPosition;
  static const std::vector<RollCase> cases = {
      // 100 shares at 120.36, the 120 call sold at 2.52, bought back at 6.20, the 125 call
      // sold at 4.10: 125 - 120.36 + 2.52 - 6.20 + 4.10 = 5.06 a share, called at 125.
      // Expiring with the shares at 124: 3.64 + 0.42. Break-even 120.36 - 0.42.
      {"CheckByHandBeforeFees", kCoveredCall, 120.36, Option(2.52, 1, 120, kFirstSale, 30),
       Trades(6.20, 4.10, 1, 125, 124), kNoFees, 252, 620, -368, -210, 406, 506, 119.94, 11994,
       42.0f / 12036 * 100},
      // The same with fees: each option trade 15 + 1.25, the call 10 + 15 + 0.75.
      // Cash 235.75 - 636.25 + 393.75 = -6.75; called 464 - 25.75.
      {"CheckByHandWithFees", kCoveredCall, 120.36, Option(2.52, 1, 120, kFirstSale, 30),
       Trades(6.20, 4.10, 1, 125, 124), kBrokerFees, 235.75, 636.25, -400.50, -242.50, 357.25,
       431.50, 120.4275, 12052.75, -6.75f / 12036 * 100},
      // Five calls on shares at 48: the 50 call at 2.50 bought back at 3.20, the 55 call sold
      // at 4.40, a credit. Cash 1228.75 + 557.50 = 1786.25; called 3500 - 28.75; expiring with
      // the shares at 53: + 2500. Break-even 48 - 1786.25 / 500; loss 24000 + 10 - cash.
      {"CoveredCallUpAndOut", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(3.20, 4.40, 5, 55, 53), kBrokerFees, 1228.75, 1621.25, -392.50, 557.50, 4286.25,
       5257.50, 44.4275, 22223.75, 1786.25f / 24000 * 100},
      // The 50 call bought back at 0.40 after a fall, the 47.50 call sold at 1.50, below what
      // the shares are held at: called, the shares lose 250 and pay 28.75; the protection
      // gives those 250 back too.
      {"CoveredCallRolledDown", kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30),
       Trades(0.40, 1.50, 5, 47.50, 46), kBrokerFees, 1228.75, 221.25, 1007.50, 507.50, 736.25,
       1457.50, 44.5275, 22273.75, (1736.25f - 250) / 24000 * 100},
      // Two 45 puts at 1.80 bought back at 3.50, two 42.50 puts sold at 3.90. Assigned with
      // the shares at 41: 387.50 - 300 - 16.50. Break-even 42.50 - 371 / 200.
      {"PutRolledDownAndOut", kPut, 0, Option(1.80, 2, 45, kFirstSale, 30),
       Trades(3.50, 3.90, 2, 42.50, 41), kBrokerFees, 342.50, 717.50, -375, 45, 387.50, 71, 40.645,
       8129, std::nullopt},
      // Three 60 calls at 2 without shares, bought back at 3, three 65 calls sold at 2.40.
      // Assigned with the shares at 66: 363.75 - 300 - (15 + 2.25 + 10); break-even
      // 65 + 336.50 / 300, rounded to the ten-thousandth. No bound to the loss.
      {"NakedCall", kNakedCall, 0, Option(2.00, 3, 60, kFirstSale, 30),
       Trades(3.00, 2.40, 3, 65, 66), kBrokerFees, 581.25, 918.75, -337.50, -217.50, 363.75, 36.50,
       66.1217, std::nullopt, std::nullopt},
      // Bought back at 2, sold at 2.20: a credit of 20 before fees, 2 x 16.25 after them.
      {"FeesMakeTheCreditADebit", kCoveredCall, 40, Option(1.00, 1, 40, kFirstSale, 30),
       Trades(2.00, 2.20, 1, 42, 41), Fees(0, 15, 1.25, 0, 0), 83.75, 216.25, -132.50, -12.50,
       171.25, 271.25, 39.2875, 3928.75, 71.25f / 4000 * 100},
      {"TheSameCreditWithoutFees", kCoveredCall, 40, Option(1.00, 1, 40, kFirstSale, 30),
       Trades(2.00, 2.20, 1, 42, 41), kNoFees, 100, 200, -100, 20, 220, 320, 38.80, 3880,
       120.0f / 4000 * 100},
  };
  return cases;
}

class RollCaseTest : public testing::TestWithParam<RollCase> {};

TEST_P(RollCaseTest, FiguresAsByHand) {
  const RollCase& c = GetParam();
  const Campaign campaign = Start(c.position, c.sharePrice, c.first, c.fees);
  const RollOutcome outcome = ComputeRoll(campaign, c.trades, c.fees);
  ASSERT_EQ(outcome.end, RollEnd::kDone);
  const RollResult& r = outcome.result;
  EXPECT_EQ(r.received, Amount(c.received));
  EXPECT_EQ(r.buyBackCost, Amount(c.buyBackCost));
  EXPECT_EQ(r.closedProfit, Amount(c.closedProfit));
  EXPECT_EQ(r.rollNet, Amount(c.rollNet));
  EXPECT_EQ(r.expires.profit, Amount(c.expires));
  EXPECT_EQ(r.exercised.profit, Amount(c.exercised));
  EXPECT_EQ(r.days, kCampaignDays);
  EXPECT_EQ(r.expires.annualized, Amount(5 * c.expires));
  EXPECT_EQ(r.exercised.annualized, Amount(5 * c.exercised));
  EXPECT_EQ(r.breakEven, Amount(c.breakEven));
  EXPECT_EQ(r.potentialLoss,
            c.potentialLoss ? std::optional(Amount(*c.potentialLoss)) : std::nullopt);
  ASSERT_EQ(r.protection.has_value(), c.protection.has_value());
  if (c.protection) {
    EXPECT_NEAR(*r.protection, *c.protection, 1e-4);
  }
  EXPECT_EQ(r.expires.percent.has_value(), c.position != RollPosition::kNakedCall);
  EXPECT_EQ(r.after.rolls, 1);
  EXPECT_EQ(r.after.open.strike, c.trades.next.strike);
}

INSTANTIATE_TEST_SUITE_P(ByHand, RollCaseTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The percent relates the annualized profit to the shares' value and every fee charged: for
// the up-and-out roll 5 x 5257.50 over 24000 + 28.75 + 3 x 21.25, and 5 x 4286.25 over
// 24000 + 3 x 21.25 when the call expires; for the put, the obligation 8500 and its fees.
TEST(RollTest, PercentsRelateToTheInvestmentBase) {
  const RollCase& upAndOut = Cases()[2];
  const RollOutcome call =
      ComputeRoll(Start(upAndOut.position, upAndOut.sharePrice, upAndOut.first, upAndOut.fees),
                  upAndOut.trades, upAndOut.fees);
  ASSERT_EQ(call.end, RollEnd::kDone);
  EXPECT_NEAR(*call.result.exercised.percent, 26287.50 / 24092.50 * 100, 1e-3);
  EXPECT_NEAR(*call.result.expires.percent, 21431.25 / 24063.75 * 100, 1e-3);

  const RollCase& put = Cases()[4];
  const RollOutcome sold =
      ComputeRoll(Start(put.position, 0, put.first, put.fees), put.trades, put.fees);
  ASSERT_EQ(sold.end, RollEnd::kDone);
  EXPECT_NEAR(*sold.result.expires.percent, 5 * 387.50 / 8552.50 * 100, 1e-3);
  EXPECT_NEAR(*sold.result.exercised.percent, 5 * 71.0 / 8569.0 * 100, 1e-3);
}

// Two calls on shares at 30, sold at 1 and rolled three times; each option trade costs
// 5 + 2 x 0.50 = 6. Cash: 194, then -306 + 234, -166 + 214, -486 + 374: 58 after the third.
TEST(RollTest, ThreeRollsAddUpInOneCampaign) {
  const Commissions fees = Fees(5, 5, 0.50, 5, 0.25);
  Campaign campaign =
      Start(RollPosition::kCoveredCall, 30, Option(1.00, 2, 30, kFirstSale, 30), fees);
  EXPECT_EQ(campaign.optionCash, Amount(194));
  struct Step {
    int day;  // of the buy-back, after the first sale
    double buyBack, premium, strike, net, cash;
  };
  const Step steps[] = {
      {25, 1.50, 1.20, 32.50, -72, 122},
      {50, 0.80, 1.10, 32.50, 48, 170},
      {80, 2.40, 1.90, 35, -112, 58},
  };
  RollResult last;
  for (const Step& step : steps) {
    const DayNumber day = kFirstSale + step.day;
    const RollOutcome outcome = ComputeRoll(
        campaign,
        {day, Amount(step.buyBack), Option(step.premium, 2, step.strike, day, 30), Amount(34)},
        fees);
    ASSERT_EQ(outcome.end, RollEnd::kDone) << step.day;
    EXPECT_EQ(outcome.result.rollNet, Amount(step.net)) << step.day;
    EXPECT_EQ(outcome.result.after.optionCash, Amount(step.cash)) << step.day;
    campaign = outcome.result.after;
    last = outcome.result;
  }
  EXPECT_EQ(campaign.rolls, 3);
  EXPECT_EQ(campaign.optionFees, Amount(7 * 6));
  EXPECT_EQ(campaign.firstSale, kFirstSale);
  // Called at 35: 58 + 100 x 5 x 2 - (5 + 5 + 2 x 0.25), over the 110 days since the first sale.
  EXPECT_EQ(last.exercised.profit, Amount(1047.50));
  EXPECT_EQ(last.days, 110);
  // The program's factor for 110 days: 365 / 110 as a single.
  const CheckedMoney factor = M(static_cast<double>(static_cast<float>(365.0 / 110)));
  EXPECT_EQ(last.exercised.annualized, (Amount(1047.50) * factor).value());
}

TEST(RollTest, RefusesWhatCannotBeRolled) {
  using enum RollCheck;
  using enum RollInput;
  const Campaign covered =
      Start(RollPosition::kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30), kNoFees);
  const DayNumber day = kFirstSale + 20;
  const RollTrades fine = Trades(3.20, 4.40, 5, 55, 53);
  struct Refused {
    RollTrades trades;
    RollCheck check;
    RollInput input;
  };
  RollTrades beforeSale = fine;
  beforeSale.buyBackDate = kFirstSale - 1;
  RollTrades afterExpiration = fine;
  afterExpiration.buyBackDate = kFirstSale + 31;
  RollTrades none = fine;
  none.next.count = 0;
  RollTrades tooMany = fine;
  tooMany.next.count = 6;
  RollTrades expiresFirst = fine;
  expiresFirst.next.expiration = day - 1;
  expiresFirst.next.saleDate = day - 5;
  RollTrades expiresBeforeSale = fine;
  expiresBeforeSale.next.saleDate = day + 10;
  expiresBeforeSale.next.expiration = day + 9;
  const Refused refused[] = {
      {beforeSale, kBuyBackBeforeSale, kBuyBackDate},
      {afterExpiration, kBuyBackAfterExpiration, kBuyBackDate},
      {none, kNoOptions, kCount},
      {tooMany, kNotCovered, kCount},
      {expiresFirst, kExpirationBeforeBuyBack, kExpiration},
      {expiresBeforeSale, kExpirationBeforeSale, kExpiration},
  };
  for (const Refused& r : refused) {
    const RollOutcome outcome = ComputeRoll(covered, r.trades, kNoFees);
    ASSERT_EQ(outcome.end, RollEnd::kRefused);
    EXPECT_EQ(outcome.refusal->check, r.check);
    EXPECT_EQ(outcome.refusal->input, r.input);
  }
  // The buy-back on the expiration day itself is still a roll, and a put needs no shares.
  RollTrades onExpiration = fine;
  onExpiration.buyBackDate = kFirstSale + 30;
  onExpiration.next.saleDate = onExpiration.buyBackDate;
  EXPECT_EQ(ComputeRoll(covered, onExpiration, kNoFees).end, RollEnd::kDone);
  const Campaign put = Start(RollPosition::kPut, 0, Option(1.80, 2, 45, kFirstSale, 30), kNoFees);
  EXPECT_EQ(ComputeRoll(put, tooMany, kNoFees).end, RollEnd::kDone);
}

TEST(RollTest, RefusalsNameTheBox) {
  EXPECT_EQ(RollRefusalText({RollCheck::kNotCovered, RollInput::kCount}, "Number of options"),
            "Number of options is more calls than the shares held cover.");
  EXPECT_EQ(RollRefusalText({RollCheck::kBuyBackAfterExpiration, RollInput::kBuyBackDate},
                            "Buy-Back Date"),
            "Buy-Back Date comes after the option rolled has expired.");
}

TEST(RollTest, AmountsBeyondMoneyEndWithoutResults) {
  const Campaign covered =
      Start(RollPosition::kCoveredCall, 48, Option(2.50, 5, 50, kFirstSale, 30), kNoFees);
  RollTrades huge = Trades(3.20, 4.40, 5, 55, 53);
  huge.next.premium = Money::FromUnits(INT64_MAX / 10);
  EXPECT_EQ(ComputeRoll(covered, huge, kNoFees).end, RollEnd::kTooLarge);

  EXPECT_FALSE(
      FirstCampaign(RollPosition::kPut, Money(),
                    {kFirstSale, Money::FromUnits(INT64_MAX / 2), 3, Amount(40), kFirstSale + 30},
                    kNoFees)
          .has_value());
}

// Shares held at nothing and no fees leave the percents nothing to relate to.
TEST(RollTest, NothingInvestedIsADivisionByZero) {
  const Campaign free =
      Start(RollPosition::kCoveredCall, 0, Option(2.50, 1, 50, kFirstSale, 30), kNoFees);
  EXPECT_EQ(ComputeRoll(free, Trades(3, 4, 1, 55, 53), kNoFees).end, RollEnd::kDivisionByZero);
}

TEST(RollTest, OnlyKindsThatSellAnOptionRoll) {
  EXPECT_EQ(RollPositionOfKind(2), RollPosition::kCoveredCall);
  EXPECT_EQ(RollPositionOfKind(7), RollPosition::kCoveredCall);
  EXPECT_EQ(RollPositionOfKind(4), RollPosition::kPut);
  EXPECT_EQ(RollPositionOfKind(5), RollPosition::kNakedCall);
  for (int16_t code : {0, 1, 3, 6, 8}) EXPECT_FALSE(RollPositionOfKind(code)) << code;
}

}  // namespace
}  // namespace ksv
