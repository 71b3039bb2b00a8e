// The campaign of a rolled option on the payoff chart: its curve at the new expiration gives
// the roll's own figures, and its break-even is the roll window's to the cent.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "calc/Kinds.h"
#include "calc/ResultText.h"
#include "chart/CampaignPayoff.h"
#include "tests/unit/NamedCases.h"
#include "tests/unit/RollCases.h"

namespace ksv {
namespace {

using namespace test;  // the cases by hand

int16_t KindOf(RollPosition position) {
  switch (position) {
    case RollPosition::kCoveredCall:
      return CodeOf(KindCode::kBuyStockSellCall);
    case RollPosition::kPut:
      return CodeOf(KindCode::kSellPut);
    case RollPosition::kNakedCall:
      break;
  }
  return CodeOf(KindCode::kSellNakedCall);
}

struct Charted {
  RollResult roll;
  std::optional<PayoffCurve> curve;
  std::optional<PayoffFacts> facts;
};

Charted ChartOf(const RollCase& c) {
  const Campaign campaign = Start(c.position, c.sharePrice, c.first, c.fees);
  const RollOutcome outcome = ComputeRoll(campaign, c.trades, c.fees);
  EXPECT_EQ(outcome.end, RollEnd::kDone);
  PayoffInput first{KindOf(c.position), {}, c.fees, "Campaign"};
  first.values.p3 = Amount(c.sharePrice);
  Charted charted{outcome.result, std::nullopt, std::nullopt};
  charted.curve = PayoffCurve::For(CampaignPayoff(first, outcome.result, {}));
  if (charted.curve) charted.facts = FindFacts(*charted.curve);
  return charted;
}

std::string Dollars(Money amount) {
  return FormattedResult(ResultFormat::kMoney, amount, EnglishUnitedStates().number);
}

// Every case of the engine's table, and a covered call that rolls fewer calls than the shares
// cover: 5 calls on shares at 48 bought back, 3 of the 55 call sold; the two hundred shares
// left uncovered slope on beyond the strike.
std::vector<RollCase> ChartCases() {
  std::vector<RollCase> cases = Cases();
  RollCase fewer = cases[2];
  fewer.name = "FewerCallsThanTheSharesCover";
  fewer.trades.next.count = 3;
  fewer.trades.expectedPrice = Amount(57);
  cases.push_back(fewer);
  return cases;
}

class CampaignPayoffTest : public testing::TestWithParam<RollCase> {};

// The chart finds the roll's one break-even, or none where the roll has none.
TEST_P(CampaignPayoffTest, TheBreakEvenAndLossAreTheRollWindows) {
  const Charted charted = ChartOf(GetParam());
  ASSERT_TRUE(charted.facts.has_value());
  if (charted.roll.breakEven) {
    ASSERT_EQ(charted.facts->breakEvens.size(), 1u);
    EXPECT_EQ(Dollars(charted.facts->breakEvens[0]), Dollars(*charted.roll.breakEven));
  } else {
    EXPECT_EQ(charted.facts->breakEvens, std::vector<Money>{});
    EXPECT_TRUE(charted.roll.lossAtAnyPrice);
    EXPECT_LT(charted.facts->highestProfit, Money());
  }
  if (charted.roll.potentialLoss) {
    EXPECT_EQ(charted.facts->largestLoss.amount, *charted.roll.potentialLoss);
  } else {
    EXPECT_TRUE(charted.facts->largestLoss.unlimited);
  }
}

// At the expected price the curve is the roll's campaign: exercised where the new option ends
// in the money; expired where it does not, with a covered call's shares sold in one stock
// trade, as at the break-even and the potential loss.
TEST_P(CampaignPayoffTest, TheCurveGivesTheRollsFigures) {
  const RollCase& c = GetParam();
  const Charted charted = ChartOf(c);
  ASSERT_TRUE(charted.curve.has_value());
  const Money price = c.trades.expectedPrice;
  const Money strike = c.trades.next.strike;
  const bool inTheMoney = c.position == RollPosition::kPut ? price < strike : price > strike;
  const CheckedMoney profit = charted.curve->ProfitAt(price);
  ASSERT_TRUE(profit.ok());
  const Money sale = c.position == RollPosition::kCoveredCall ? c.fees.stockTrade : Money();
  const Money expired = Money::FromUnits(charted.roll.expires.profit.Units() - sale.Units());
  EXPECT_EQ(profit.value(), inTheMoney ? charted.roll.exercised.profit : expired);
}

INSTANTIATE_TEST_SUITE_P(ByHand, CampaignPayoffTest, testing::ValuesIn(ChartCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The first call's 120 strike is gone: the chart is of the new option, its premium and number,
// with the closed leg carried; the kind's own curve would miss that loss.
TEST(CampaignPayoffTest, TheNewOptionReplacesTheFirst) {
  const RollCase& c = Cases()[0];
  const Charted charted = ChartOf(c);
  ASSERT_TRUE(charted.curve.has_value());
  ASSERT_EQ(charted.curve->Breaks().size(), 1u);
  EXPECT_EQ(charted.curve->Breaks()[0], Money::FromUnits(Amount(125).Units() + 1));
  // 100 shares at 120.36 worth nothing, with 0.42 a share of option cash.
  EXPECT_EQ(charted.curve->ProfitAt(Money()).value(), Amount(-12036 + 42));
}

}  // namespace
}  // namespace ksv
