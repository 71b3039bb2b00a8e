#include "calc/Kinds.h"

#include <array>

namespace ksv {
namespace {

using enum Box;

constexpr std::array<Box, 3> kStockBoxes = {kText3, kText4, kText5};
constexpr std::array<Box, 4> kCoveredCallBoxes = {kText3, kText6, kText7, kText9};
constexpr std::array<Box, 4> kBuyCallBoxes = {kText4, kText6, kText7, kText9};
constexpr std::array<Box, 3> kOptionBoxes = {kText6, kText7, kText9};
constexpr std::array<Box, 2> kPremiumAndCount = {kText6, kText7};

constexpr std::array<Kind, 7> kKinds = {{
    {1, kStockBoxes, kStockBoxes, false, false, StockTrade},
    {2, kCoveredCallBoxes, kCoveredCallBoxes, true, false, CallOnStockOwned},
    {3, kBuyCallBoxes, kBuyCallBoxes, true, false, BuyCall},
    {4, kOptionBoxes, kOptionBoxes, true, false, SellPut},
    // The strike of a naked call only goes into the description, so it may stay empty.
    {5, kPremiumAndCount, kOptionBoxes, true, false, SellNakedCall},
    // An option may be sold before it is bought.
    {6, kOptionBoxes, kOptionBoxes, true, true, BuySellOption},
    {7, kCoveredCallBoxes, kCoveredCallBoxes, true, false, BuyStockSellCall},
}};

}  // namespace

const Kind* FindKind(int16_t operationCode) {
  for (const Kind& kind : kKinds) {
    if (kind.code == operationCode) return &kind;
  }
  return nullptr;
}

}  // namespace ksv
