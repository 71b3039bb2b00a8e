#include "calc/Kinds.h"

#include <array>

namespace ksv {
namespace {

using enum Box;
using enum KindCode;
using enum HeldOption;

constexpr std::array<Box, 3> kStockBoxes = {kText3, kText4, kText5};
constexpr std::array<Box, 4> kCoveredCallBoxes = {kText3, kText6, kText7, kText9};
constexpr std::array<Box, 4> kBuyCallBoxes = {kText4, kText6, kText7, kText9};
constexpr std::array<Box, 3> kOptionBoxes = {kText6, kText7, kText9};
constexpr std::array<Box, 2> kPremiumAndCount = {kText6, kText7};

constexpr std::array<Kind, kKindCount> kKinds = {{
    // A stock trade's shares are sold by its end; an option bought and sold is closed too.
    {kStockTrade, kStockBoxes, kStockBoxes, false, false, StockTrade, false, kNone},
    {kCallOnStockOwned, kCoveredCallBoxes, kCoveredCallBoxes, true, false, CallOnStockOwned, true,
     kSoldCall},
    {kBuyCall, kBuyCallBoxes, kBuyCallBoxes, true, false, BuyCall, false, kBoughtCall},
    {kSellPut, kOptionBoxes, kOptionBoxes, true, false, SellPut, false, kSoldPut},
    // The strike of a naked call only goes into the description, so it may stay empty.
    {kSellNakedCall, kPremiumAndCount, kOptionBoxes, true, false, SellNakedCall, false, kSoldCall},
    // An option may be sold before it is bought.
    {kBuySellOption, kOptionBoxes, kOptionBoxes, true, true, BuySellOption, false, kNone},
    {kBuyStockSellCall, kCoveredCallBoxes, kCoveredCallBoxes, true, false, BuyStockSellCall, true,
     kSoldCall},
}};

constexpr bool EachRowHoldsItsOwnCode() {
  for (std::size_t row = 0; row < kKinds.size(); ++row) {
    if (RowOf(CodeOf(kKinds[row].code)) != row) return false;
  }
  return true;
}
static_assert(EachRowHoldsItsOwnCode(), "kKinds has the row of each code at code - 1");

}  // namespace

const Kind* FindKind(int16_t operationCode) {
  if (operationCode < 1 || RowOf(operationCode) >= kKinds.size()) return nullptr;
  return &kKinds[RowOf(operationCode)];
}

const Kind& KindOf(KindCode code) {
  return kKinds[RowOf(CodeOf(code))];
}

}  // namespace ksv
