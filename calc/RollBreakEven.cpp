#include "calc/RollBreakEven.h"

#include <algorithm>

namespace ksv {
namespace {

const Money kTick = Money::FromUnits(1);

bool NotLosing(Money profit) {
  return profit >= Money();
}

CheckedMoney ProfitAt(const ProfitLine& line, CheckedMoney price) {
  return 100 * ((price - line.anchor) * line.slope) + line.offset;
}

// The price where the line meets zero, anchor − offset / (100 · slope).
CheckedMoney ZeroOf(const ProfitLine& line) {
  const CheckedMoney shares = 100 * line.slope;
  const CheckedMoney amount = Money() - line.offset;
  if (!amount.ok()) return amount;
  if (!shares.ok()) return shares;
  if (shares.value().IsZero()) {
    return CheckedMoney::Failed(amount.value().IsZero() ? Fault::kZeroByZero
                                                        : Fault::kDivideByZero);
  }
  return line.anchor + M(Dbl(amount).value() / Dbl(shares).value());
}

// Rounded amounts may put the exact zero a tick outside the piece whose ends straddle it.
CheckedMoney Within(CheckedMoney price, Money low, Money high) {
  if (!price.ok()) return price;
  return std::clamp(price.value(), low, high);
}

RollBreakEven Found(CheckedMoney price) {
  return {price, true, false};
}

RollBreakEven Overflowed(Fault fault) {
  return {CheckedMoney::Failed(fault), false, false};
}

// The side the last piece ends on, beyond every price: a rising line's no loss, a falling one's
// loss, a level one's where it starts.
bool NotLosingAtTheEnd(const ProfitLine& line, Money atStart) {
  const Money slope = line.slope.value();
  if (slope > Money()) return true;
  if (slope < Money()) return false;
  return NotLosing(atStart);
}

}  // namespace

RollBreakEven FindRollBreakEven(const TwoPieceProfit& profit) {
  const CheckedMoney split = profit.split;
  if (const Fault fault = FirstFault(split, profit.below.slope, profit.above.slope);
      fault != Fault::kNone) {
    return Overflowed(fault);
  }
  const bool twoPieces = split.value() > Money();
  const Money start = twoPieces ? split.value() : Money();
  const CheckedMoney atStart = ProfitAt(profit.above, start);
  if (!atStart.ok()) return Overflowed(atStart.fault());

  if (twoPieces) {
    const Money last = Money::FromUnits(split.value().Units() - kTick.Units());
    const CheckedMoney atZero = ProfitAt(profit.below, Money());
    const CheckedMoney atLast = ProfitAt(profit.below, last);
    if (const Fault fault = FirstFault(atZero, atLast); fault != Fault::kNone) {
      return Overflowed(fault);
    }
    if (NotLosing(atZero.value()) != NotLosing(atLast.value())) {
      return Found(Within(ZeroOf(profit.below), Money(), last));
    }
    if (NotLosing(atStart.value()) != NotLosing(atLast.value())) {
      return Found(NotLosing(atStart.value()) ? start : last);
    }
  }

  const bool side = NotLosing(atStart.value());
  if (NotLosingAtTheEnd(profit.above, atStart.value()) != side) {
    const CheckedMoney zero = ZeroOf(profit.above);
    if (!zero.ok()) return Found(zero);
    return Found(std::max(zero.value(), start));
  }
  return {Money(), false, !side};
}

}  // namespace ksv
