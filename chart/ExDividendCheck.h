#pragma once
// The ex-dividend check of a sold call (kinds 2, 5 and 7), before each dividend that goes ex
// before expiration: a holder exercises on the last trading day before an ex-date where the
// stock is worth more, dividend and all, than the call he would keep after it. After the last
// dividend the call he keeps is worth its European price, which is also what the lattice holds
// from then on; before an earlier one it is the lattice's price with the dividends still to
// come. Exercise minus holding only grows with the stock's price, so the lowest price of
// exercise solves by halving, and the chance of ending that day above it follows from the
// escrowed stock's lognormal law. The first dividend before which exercise is likely at the
// stock's price gives the verdict; where there is none, the first dividend does.
//
// The results if the shares are called away that day come from the engine itself, run on the
// main window's boxes with that day as the end date.

#include <optional>
#include <vector>

#include "calc/Inputs.h"
#include "calc/Outcome.h"
#include "chart/PayoffAnalysis.h"

namespace ksv {

// Before one dividend.
struct DividendExercise {
  DayNumber lastDay = 0;  // the exchange's last trading day before the ex-date
  double chance = 0;      // that the call is exercised then
  bool likely = false;    // at the stock's price, the dividend is worth more than the time value
  double dividend = 0;    // a share
  double timeValue = 0;   // a share: what the call keeps above its value exercised after the drop
  std::optional<double> lowestPrice;  // the stock price from which exercise pays; none: never
};

struct ExDividendCheck : DividendExercise {
  int number = 1;       // the verdict's dividend among those checked, from 1
  int checked = 1;      // how many dividends go ex between the first date and expiration
  double spot = 0;      // the stock's price the verdicts are given at
  // A share: what the shares receive before the verdict's ex-date, and held to expiration.
  double receivedBefore = 0;
  double receivedHeld = 0;
  CalcOutcome calledAway;  // the engine's run that ends on the verdict's last trading day
  CalcOutcome held;        // and the one that ends at expiration
};

// nullopt where there is nothing to check: another kind, or no dividend that goes ex after the
// first trading day of the trade and on or before expiration.
std::optional<ExDividendCheck> CheckExDividend(const PayoffInput& input, const TradeDays& days,
                                               const AnalysisInputs& inputs, const CalcInputs& run);

}  // namespace ksv
