// The chart's analysis reads each kind's position from its row (calc/Kinds): the option it
// prices, a call or a put, bought or sold, and the price the analysis starts from, that of the
// shares held to expiration or else the strike.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/Kinds.h"
#include "chart/AnalysisBoxes.h"
#include "chart/PayoffAnalysis.h"

namespace ksv {
namespace {

struct KindCase {
  KindCode kind;
  std::optional<PositionOption> option;
  std::string startingPrice;  // with 48 bought and a strike of 50
};

const KindCase kCases[] = {
    {KindCode::kStockTrade, std::nullopt, "50"},
    {KindCode::kCallOnStockOwned, PositionOption{OptionRight::kCall, true}, "48"},
    {KindCode::kBuyCall, PositionOption{OptionRight::kCall, false}, "50"},
    {KindCode::kSellPut, PositionOption{OptionRight::kPut, true}, "50"},
    {KindCode::kSellNakedCall, PositionOption{OptionRight::kCall, true}, "50"},
    {KindCode::kBuySellOption, std::nullopt, "50"},
    {KindCode::kBuyStockSellCall, PositionOption{OptionRight::kCall, true}, "48"},
};
static_assert(std::size(kCases) == kKindCount);

TEST(KindPosition, TheAnalysisPricesTheOptionEachKindHolds) {
  for (const KindCase& c : kCases) {
    const std::optional<PositionOption> priced = OptionOf(CodeOf(c.kind));
    ASSERT_EQ(priced.has_value(), c.option.has_value()) << "kind " << CodeOf(c.kind);
    if (!priced) continue;
    EXPECT_EQ(priced->right, c.option->right) << "kind " << CodeOf(c.kind);
    EXPECT_EQ(priced->sold, c.option->sold) << "kind " << CodeOf(c.kind);
  }
  EXPECT_FALSE(OptionOf(0));
  EXPECT_FALSE(OptionOf(8));
}

TEST(KindPosition, TheAnalysisStartsFromTheSharesHeldToExpirationOrTheStrike) {
  for (const KindCase& c : kCases) {
    PayoffInput input{CodeOf(c.kind), {}, {}, ""};
    input.values.p3 = M(48).value();
    input.values.k = M(50).value();
    const AnalysisTexts texts = RunBoxes(input, "5");
    EXPECT_EQ(texts[static_cast<size_t>(AnalysisBox::kStockPrice)], c.startingPrice)
        << "kind " << CodeOf(c.kind);
  }
}

}  // namespace
}  // namespace ksv
