#pragma once
// The seven kinds of transaction as rows of data: which boxes each requires and reads, and the
// routine that computes its results.

#include <cstdint>
#include <initializer_list>
#include <span>

#include "calc/Inputs.h"
#include "calc/Run.h"

namespace ksv {

using KindRoutine = void (*)(Run&);

struct Kind {
  int16_t code;                   // OperationCode
  std::span<const Box> required;  // checked in this order
  std::span<const Box> reads;     // a value too large for its type is reported for these only
  bool readsOptionBoxes;          // Text6, Text7 and Text9, read after the required check
  bool datesInEitherOrder;        // the second date may come before the first
  KindRoutine compute;
};

// nullptr for a code outside 1 to 7.
const Kind* FindKind(int16_t operationCode);

void StockTrade(Run& run);        // 1 Buy/Sell Stock
void CallOnStockOwned(Run& run);  // 2 Sell call on stock you own
void BuyCall(Run& run);           // 3 Buy call
void SellPut(Run& run);           // 4 Sell put
void SellNakedCall(Run& run);     // 5 Sell naked call
void BuySellOption(Run& run);     // 6 Buy/Sell option
void BuyStockSellCall(Run& run);  // 7 Buy stock, sell call

}  // namespace ksv
