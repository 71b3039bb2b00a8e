#pragma once
// The ex-dividend check of a sold call (kinds 2, 5 and 7) whose dividend goes ex before
// expiration: a holder exercises on the last trading day before the ex-date where the stock is
// worth more, dividend and all, than the call he would keep after it. With no dividend left
// after the ex-date the call he keeps is worth its European price, which is also what the
// lattice holds from then on; so the lowest such stock price solves exactly, and the chance of
// ending that day above it follows from the escrowed stock's lognormal law.
//
// The results if the shares are called away that day come from the engine itself, run on the
// main window's boxes with that day as the end date.

#include <optional>

#include "calc/Inputs.h"
#include "calc/Outcome.h"
#include "chart/PayoffAnalysis.h"

namespace ksv {

struct ExDividendCheck {
  DayNumber lastDay = 0;  // the exchange's last trading day before the ex-date
  double chance = 0;      // that the call is exercised then
  double spot = 0;        // the stock's price the verdict is given at
  bool likely = false;    // there, the dividend is worth more than the time value
  double dividend = 0;    // a share
  double timeValue = 0;   // a share: what the call keeps above its value exercised after the drop
  std::optional<double> lowestPrice;  // the stock price from which exercise pays; none: never
  CalcOutcome calledAway;             // the engine's run that ends that day
  CalcOutcome held;                   // and the one that ends at expiration
};

// nullopt where there is nothing to check: another kind, no dividend, or an ex-date that is
// not after the first trading day of the trade and on or before expiration.
std::optional<ExDividendCheck> CheckExDividend(const PayoffInput& input, const TradeDays& days,
                                               const AnalysisInputs& inputs, const CalcInputs& run);

}  // namespace ksv
