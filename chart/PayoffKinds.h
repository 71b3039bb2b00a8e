#pragma once
// The seven kinds of transaction as the payoff chart sees them, and the four that sell an
// option as a campaign that rolled it: the profit at expiration at a stock price, where the
// curve's pieces begin, and where its sloped stretch would meet zero if its amounts were not
// rounded. Internal to chart/.
//
// Only an option in the money is exercised: at the strike exactly a call or a put expires. A
// bought call in the money is sold only where the sale brings in more than the trade costs;
// otherwise it expires, and no second trade is charged.

#include <cstdint>
#include <optional>
#include <vector>

#include "chart/PayoffModel.h"

namespace ksv {

enum class PayoffScaleFrom : uint8_t { kStockPrices, kStrikeAndP3, kStrikeAndP4, kStrike };

struct PayoffKindRow {
  PayoffKind kind;
  CheckedMoney (*profit)(const PayoffInput&, Money price);
  // The prices above 0 where a new piece begins, ascending.
  std::vector<Money> (*breaks)(const PayoffInput&);
  // In ten-thousandths, the price where the exact line of the sloped piece that begins at the
  // price given crosses zero; nullopt when it has no slope.
  std::optional<long double> (*exactZero)(const PayoffInput&, Money from);
  PayoffScaleFrom scale;
};

// nullptr for a kind that has no stock price at expiration.
const PayoffKindRow* FindPayoffKind(int16_t operationCode);
// The run's row: its kind's, or for a rolled campaign its kind's rolled; nullptr for a kind
// that has none.
const PayoffKindRow* FindPayoffRow(const PayoffInput& in);

// The shares a covered call holds, as options of 100 shares: the run's number of options, or
// all that a rolled campaign's shares cover. And the cash a rolled campaign carries beside the
// new option, zero for any other run.
Money SharesHeld(const PayoffInput& in);
Money Carried(const PayoffInput& in);

// The premium kept after the option trade (the engine's U), and what one option trade costs.
CheckedMoney PremiumKept(const PayoffInput& in);
CheckedMoney OptionTrade(const PayoffInput& in);

}  // namespace ksv
