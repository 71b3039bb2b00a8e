#pragma once
// The five brokerage fees that every calculation charges.

#include "common/Money.h"

namespace ksv {

struct Commissions {
  Money stockTrade;         // StockTradeCommission: each stock trade, flat
  Money optionTrade;        // OptionTradeCommission: each option trade, flat
  Money perOptionTrade;     // PerOptionTradeCommission: each option traded
  Money optionExecute;      // OptionExecuteCommission: each execution of options, flat
  Money perOptionExecute;   // PerOptionExecuteCommission: each option executed

  bool AllZero() const {
    return stockTrade.IsZero() && optionTrade.IsZero() && perOptionTrade.IsZero() &&
           optionExecute.IsZero() && perOptionExecute.IsZero();
  }
};

}  // namespace ksv
