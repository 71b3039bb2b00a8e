#pragma once
// The seven kinds of transaction as rows of data, one per kind in the order of their codes:
// which boxes each requires and reads, the routine that computes its results, and the position
// it holds, which the chart and its analysis read instead of testing codes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "calc/Inputs.h"
#include "calc/Run.h"

namespace ksv {

// Each kind by its OperationCode, the number of the option button that chooses it.
enum class KindCode : int16_t {
  kStockTrade = 1,        // Buy/Sell Stock
  kCallOnStockOwned = 2,  // Sell call on stock you own
  kBuyCall = 3,           // Buy call
  kSellPut = 4,           // Sell put
  kSellNakedCall = 5,     // Sell naked call
  kBuySellOption = 6,     // Buy/Sell option
  kBuyStockSellCall = 7,  // Buy stock, sell call
};
// How many kinds there are: it sizes every table that has a row per kind.
inline constexpr std::size_t kKindCount = 7;

constexpr int16_t CodeOf(KindCode kind) {
  return static_cast<int16_t>(kind);
}
// The row of a kind in a table that has one row per kind, in the order of their codes.
constexpr std::size_t RowOf(int16_t operationCode) {
  return static_cast<std::size_t>(operationCode - 1);
}

// The shares a kind holds (bought at Text3), and until when.
enum class HeldShares : uint8_t { kNoShares, kUntilSold, kUntilExpiration };
// The option a kind holds until it expires, if it holds one.
enum class HeldOption : uint8_t { kNone, kBoughtCall, kSoldCall, kSoldPut };

// What a kind holds: the facts that the chart and its analysis read instead of testing codes.
struct Position {
  HeldShares shares = HeldShares::kNoShares;
  HeldOption option = HeldOption::kNone;

  bool HoldsShares() const { return shares != HeldShares::kNoShares; }
  bool SharesToExpiration() const { return shares == HeldShares::kUntilExpiration; }
  bool StockTrade() const { return shares == HeldShares::kUntilSold; }
  bool NakedCall() const { return option == HeldOption::kSoldCall && !HoldsShares(); }
};

using KindRoutine = void (*)(Run&);

struct Kind {
  KindCode code;
  std::span<const Box> required;  // checked in this order
  std::span<const Box> reads;     // a value too large for its type is reported for these only
  bool readsOptionBoxes;          // Text6, Text7 and Text9, read after the required check
  bool datesInEitherOrder;        // the second date may come before the first
  KindRoutine compute;
  Position position;
};

// nullptr for a code outside 1 to 7.
const Kind* FindKind(int16_t operationCode);
const Kind& KindOf(KindCode code);
// The position of a code's kind; nothing held for a code outside 1 to 7.
Position PositionOf(int16_t operationCode);

void StockTrade(Run& run);        // 1 Buy/Sell Stock
void CallOnStockOwned(Run& run);  // 2 Sell call on stock you own
void BuyCall(Run& run);           // 3 Buy call
void SellPut(Run& run);           // 4 Sell put
void SellNakedCall(Run& run);     // 5 Sell naked call
void BuySellOption(Run& run);     // 6 Buy/Sell option
void BuyStockSellCall(Run& run);  // 7 Buy stock, sell call

}  // namespace ksv
