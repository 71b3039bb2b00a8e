#include "calc/Kinds.h"

#include <array>

namespace ksv {
namespace {

using enum Box;
using enum KindCode;
using enum HeldOption;
using enum HeldShares;

constexpr std::array<Box, 3> kStockBoxes = {kText3, kText4, kText5};
constexpr std::array<Box, 4> kCoveredCallBoxes = {kText3, kText6, kText7, kText9};
constexpr std::array<Box, 4> kBuyCallBoxes = {kText4, kText6, kText7, kText9};
constexpr std::array<Box, 3> kOptionBoxes = {kText6, kText7, kText9};
constexpr std::array<Box, 2> kPremiumAndCount = {kText6, kText7};

constexpr std::array<Kind, kKindCount> kKinds = {{
    {kStockTrade, kStockBoxes, kStockBoxes, false, false, StockTrade, {kUntilSold, kNone}},
    {kCallOnStockOwned,
     kCoveredCallBoxes,
     kCoveredCallBoxes,
     true,
     false,
     CallOnStockOwned,
     {kUntilExpiration, kSoldCall}},
    {kBuyCall, kBuyCallBoxes, kBuyCallBoxes, true, false, BuyCall, {kNoShares, kBoughtCall}},
    {kSellPut, kOptionBoxes, kOptionBoxes, true, false, SellPut, {kNoShares, kSoldPut}},
    // The strike of a naked call only goes into the description, so it may stay empty.
    {kSellNakedCall,
     kPremiumAndCount,
     kOptionBoxes,
     true,
     false,
     SellNakedCall,
     {kNoShares, kSoldCall}},
    // An option may be sold before it is bought; it is closed by the end, as the shares of a
    // stock trade are sold.
    {kBuySellOption, kOptionBoxes, kOptionBoxes, true, true, BuySellOption, {kNoShares, kNone}},
    {kBuyStockSellCall,
     kCoveredCallBoxes,
     kCoveredCallBoxes,
     true,
     false,
     BuyStockSellCall,
     {kUntilExpiration, kSoldCall}},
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

Position PositionOf(int16_t operationCode) {
  const Kind* kind = FindKind(operationCode);
  return kind ? kind->position : Position{};
}

}  // namespace ksv
