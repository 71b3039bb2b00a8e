#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/unit/NamedCases.h"
#include "tests/unit/RollCases.h"

#include "calc/Roll.h"

namespace ksv {
namespace {

using test::PrintTo;
using namespace test;  // the cases by hand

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
  EXPECT_EQ(r.breakEven, c.breakEven ? std::optional(Amount(*c.breakEven)) : std::nullopt);
  EXPECT_EQ(r.lossAtAnyPrice, !c.breakEven.has_value());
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
