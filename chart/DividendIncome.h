#pragma once
// What cash dividends bring a trade that holds shares (kinds 1, 2 and 7): each dividend whose
// ex-date falls after the trade's first date and on or before its end is paid on every share
// held, and is added to the stock leg in the engine's own formulas. A dividend outside that
// stretch is kept as not counted, with the reason, so that the window can name it.

#include <cstdint>
#include <optional>
#include <vector>

#include "chart/DividendList.h"
#include "chart/PayoffModel.h"

namespace ksv {

struct TradeDays;

// Kinds 1, 2 and 7.
bool HoldsShares(int16_t operationCode);

// Whether the shares are held on its ex-date: after the first date, by the end date.
bool Received(const Dividend& dividend, DayNumber first, DayNumber end);

// What the position's shares receive from the dividends that go ex after `first` and by `end`:
// 100·(amount ⊗ N) for calls against shares, M(Dbl(amount) × S) for shares alone; zero for a
// kind without shares.
CheckedMoney DividendsReceived(const PayoffInput& input, const std::vector<Dividend>& dividends,
                               DayNumber first, DayNumber end);

struct NotCounted {
  Dividend dividend;
  bool afterEnd = false;  // otherwise on or before the first date
};

// The transaction's results with the dividends added to the stock leg, beside the engine's
// own: the total (for shares alone, the stock leg), annualized and annualized percent.
struct ResultsWithDividends {
  std::vector<Dividend> counted;
  std::vector<NotCounted> notCounted;
  Money received;    // all that the counted ones bring
  Money total;       // TT + received; for kind 1, T + received
  Money annualized;  // (T + received) ⊗ M(A) + V; for kind 1, (T + received) ⊗ M(A)
  float percent = 0;  // annualized over the engine's own divisor of the total's percentage
};

// nullopt for a kind without shares, for no dividend, or where an amount fails as the engine's
// would.
std::optional<ResultsWithDividends> WithDividends(const PayoffInput& input,
                                                  const std::vector<Dividend>& dividends,
                                                  DayNumber first, DayNumber end);

}  // namespace ksv
