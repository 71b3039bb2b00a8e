#pragma once
// Where a rolled campaign's profit at the new expiration turns between a loss and no loss. The
// profit is two straight pieces that meet at the strike, and may jump there by the exercise's
// fees; a formula for the first piece alone is wrong wherever the curve crosses zero elsewhere,
// jumps across it, or never reaches it. The prices found are the payoff chart's: a crossing
// where a piece meets zero, kept inside its piece; at a jump out of a loss the first price
// without one, at a jump into a loss the last.

#include "common/Money.h"

namespace ksv {

// 100 · slope · (price − anchor) + offset, the slope in options of 100 shares.
struct ProfitLine {
  CheckedMoney slope;
  CheckedMoney anchor;
  CheckedMoney offset;
};

// `below` from price 0 up to just before `split`, `above` from `split` on without end. A split
// at 0 or below leaves `above` alone.
struct TwoPieceProfit {
  ProfitLine below;
  CheckedMoney split;
  ProfitLine above;
};

struct RollBreakEven {
  CheckedMoney price;  // the lowest price where the side changes; failed when an amount overflows
  bool found = false;  // false: the profit keeps to one side at every price
  bool lossAtAnyPrice = false;  // when none is found: that side is a loss
};

RollBreakEven FindRollBreakEven(const TwoPieceProfit& profit);

}  // namespace ksv
