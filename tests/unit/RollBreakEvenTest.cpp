// The break-even of a two-piece campaign curve where no roll case of the hand-figured table
// reaches: a curve that never loses, one that turns twice, one beyond its split alone, and
// amounts that leave money.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/RollBreakEven.h"
#include "tests/unit/RollCases.h"

namespace ksv {
namespace {

using test::Amount;

ProfitLine Line(double slope, double anchor, double offset) {
  return {Amount(slope), Amount(anchor), Amount(offset)};
}

struct BreakEvenCase {
  const char* name;
  TwoPieceProfit profit;
  std::optional<double> price;  // none: no break-even
  bool lossAtAnyPrice;
};

std::vector<BreakEvenCase> BreakEvenCases() {
  return {
      // A put sold for 10 a share on a 10 strike: 100 (P - 10) + 1000 is 0 at 0 and rises to
      // the 1020 kept from the strike on.
      {"NoLossAtAnyPrice", {Line(1, 10, 1000), Amount(10), Line(0, 10, 1020)}, std::nullopt, false},
      // 100 (P - 48) - 200 meets zero at 50; at the split, 52.0001, the curve jumps from 200 down
      // to a loss of 10 and stays there: the lowest turn is the one reported.
      {"TurnsTwice", {Line(1, 48, -200), Amount(52.0001), Line(0, 48, -10)}, 50, false},
      // A split at 0 or below leaves the second line alone: 100 (P - 0) · 2 - 100 meets zero at
      // 0.50; a falling one from a loss at 0 never does.
      {"RisingBeyondTheSplitAlone", {Line(1, 0, 0), Amount(0), Line(2, 0, -100)}, 0.50, false},
      {"FallingBeyondTheSplitAlone",
       {Line(1, 0, 0), Amount(-5), Line(-1, -5, 300)},
       std::nullopt,
       true},
  };
}

class RollBreakEvenTest : public testing::TestWithParam<BreakEvenCase> {};

TEST_P(RollBreakEvenTest, FindsTheLowestTurn) {
  const BreakEvenCase& c = GetParam();
  const RollBreakEven found = FindRollBreakEven(c.profit);
  ASSERT_TRUE(found.price.ok());
  EXPECT_EQ(found.found, c.price.has_value());
  if (c.price) {
    EXPECT_EQ(found.price.value(), Amount(*c.price));
  }
  EXPECT_EQ(found.lossAtAnyPrice, c.lossAtAnyPrice);
}

INSTANTIATE_TEST_SUITE_P(Curves, RollBreakEvenTest, testing::ValuesIn(BreakEvenCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A profit beyond the range of money fails the price, so that the roll says "too large".
TEST(RollBreakEvenTest, AnAmountBeyondMoneyFails) {
  const ProfitLine huge{Amount(1), Money(), Money::FromUnits(INT64_MAX)};
  const RollBreakEven found = FindRollBreakEven({huge, Amount(10), huge});
  EXPECT_FALSE(found.price.ok());
  EXPECT_FALSE(found.found);
}

}  // namespace
}  // namespace ksv
