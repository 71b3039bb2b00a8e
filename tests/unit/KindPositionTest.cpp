// The position that each kind's row states (calc/Kinds) is the one the chart's analysis works
// on: the option it prices (a call or a put, bought or sold, or none) and the shares it holds.

#include <gtest/gtest.h>

#include <optional>

#include "calc/Kinds.h"
#include "chart/AnalysisBoxes.h"
#include "chart/PayoffAnalysis.h"

namespace ksv {
namespace {

std::optional<PositionOption> Expected(HeldOption held) {
  switch (held) {
    case HeldOption::kBoughtCall:
      return PositionOption{OptionRight::kCall, false};
    case HeldOption::kSoldCall:
      return PositionOption{OptionRight::kCall, true};
    case HeldOption::kSoldPut:
      return PositionOption{OptionRight::kPut, true};
    case HeldOption::kNone:
      break;
  }
  return std::nullopt;
}

TEST(KindPosition, TheChartPricesTheOptionEachKindHolds) {
  for (int16_t code = 1; code <= static_cast<int16_t>(kKindCount); ++code) {
    const std::optional<PositionOption> expected = Expected(FindKind(code)->option);
    const std::optional<PositionOption> priced = OptionOf(code);
    ASSERT_EQ(priced.has_value(), expected.has_value()) << "kind " << code;
    if (!priced) continue;
    EXPECT_EQ(priced->right, expected->right) << "kind " << code;
    EXPECT_EQ(priced->sold, expected->sold) << "kind " << code;
  }
}

// The analysis starts from the price the shares were bought at where the kind holds them, and
// from the strike where it holds an option alone.
TEST(KindPosition, TheAnalysisStartsFromTheSharesEachKindHolds) {
  for (int16_t code = 1; code <= static_cast<int16_t>(kKindCount); ++code) {
    PayoffInput input{code, {}, {}, ""};
    input.values.p3 = M(48).value();
    input.values.k = M(50).value();
    const AnalysisTexts texts = RunBoxes(input, "5");
    EXPECT_EQ(texts[static_cast<size_t>(AnalysisBox::kStockPrice)],
              FindKind(code)->holdsShares ? "48" : "50")
        << "kind " << code;
  }
}

}  // namespace
}  // namespace ksv
