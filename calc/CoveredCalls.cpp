// Kinds 2 and 7: calls sold against shares, one call for every 100 shares. Both compute the same
// values but for the option leg's percentage, and describe themselves differently.

#include "calc/Kinds.h"

namespace ksv {
namespace {

using enum ResultLabel;

// The money the option leg's percentage relates to.
using OptionBase = CheckedMoney (*)(const Run& run);

CheckedMoney OptionTradeFees(const Run& run) {
  return run.Fees().optionTrade + run.v.n * run.Fees().perOptionTrade;
}

// Kind 7 buys the shares as well, so their value counts with the option trade.
CheckedMoney OptionTradeFeesAndShares(const Run& run) {
  return OptionTradeFees(run) + M(static_cast<double>(100.0f * run.v.o)) * run.v.p3;
}

// Undefined when the money it relates to is zero, or when nothing is earned.
CheckedSingle GuardedPercent(CheckedMoney amount, CheckedMoney base) {
  if (base.ok() && base.value().IsZero()) return 0.0f;
  return Percent(amount, base);
}

// The premium kept, less what the call gives away in the money, over the covered shares' value.
CheckedSingle PercentProtection(const Run& run) {
  const Values& v = run.v;
  const Commissions& fees = run.Fees();
  CheckedMoney kept = 100 * (v.q * v.n) - fees.optionTrade - fees.perOptionTrade * v.n;
  if (!(v.p3 < v.k)) kept = kept - 100 * ((v.p3 - v.k) * v.n);
  return Percent(kept, (100 * CheckedMoney(v.p3)) * v.n);
}

void CoveredCall(Run& run, std::string description, OptionBase optionBase) {
  run.Set(kID, std::move(description));

  const Values& v = run.v;
  const Commissions& fees = run.Fees();
  const CheckedMoney shareValue = 100 * (v.p3 * v.n);
  const CheckedMoney executionFees =
      fees.stockTrade + fees.optionExecute + v.n * fees.perOptionExecute;
  const CheckedMoney optionFees = OptionTradeFees(run);

  const CheckedMoney t = 100 * ((v.k - v.p3) * v.n) - fees.stockTrade - fees.optionExecute -
                         v.n * fees.perOptionExecute;
  const CheckedMoney y = t * v.mA;
  const CheckedSingle rs = Percent(y, shareValue + executionFees);
  const CheckedMoney u = 100 * (v.q * v.n) - fees.optionTrade - v.n * fees.perOptionTrade;
  const CheckedMoney optionYear = u * v.mA;
  const CheckedSingle ro = GuardedPercent(optionYear, optionBase(run));
  const CheckedMoney tt = t + u;
  const CheckedMoney ty = y + optionYear;
  const CheckedSingle rt = Percent(ty, shareValue + executionFees + optionFees);
  const CheckedMoney l = shareValue + fees.stockTrade + optionFees - 100 * (v.q * v.n);
  const CheckedMoney ly = l * v.mA;
  if (!run.AllComputed(t, y, rs, u, optionYear, ro, tt, ty, rt, l, ly)) return;

  run.Set(kStockProfit, y.value());
  run.Set(kStockTransactionProfit, t.value());
  run.Set(kStockROR, rs.value());
  run.Set(kOptionProfit, optionYear.value());
  run.Set(kOptionTransactionProfit, u.value());
  if (ro.value() == 0.0f) {
    run.Set(kOptionROR, Special::kUndefined);
  } else {
    run.Set(kOptionROR, ro.value());
  }
  run.Set(kTransactionLoss, l.value());
  run.Set(kAnnualizedLoss, ly.value());
  run.Set(kTotalProfit, ty.value());
  run.Set(kTotalTransactionProfit, tt.value());
  run.Set(kTotalROR, rt.value());

  const CheckedSingle pp = PercentProtection(run);
  if (!run.AllComputed(pp)) return;
  run.Set(kPercentProtection, pp.value());
}

}  // namespace

void CallOnStockOwned(Run& run) {
  const CalcInputs& in = run.in;
  CoveredCall(run,
              "Sell " + run.Count(run.v.o) + " " + in.Text(Box::kText8) + " " +
                  in.Text(Box::kText2) + " covered call strike " + run.OptionPrice(run.v.k) +
                  " for " + run.OptionPrice(run.v.q),
              OptionTradeFees);
}

void BuyStockSellCall(Run& run) {
  const CalcInputs& in = run.in;
  const std::string& symbol = in.Text(Box::kText8);
  CoveredCall(run,
              "Buy " + run.Count(100.0f * run.v.o) + " shares of " + symbol + " " +
                  in.Text(Box::kText1) + " for " + run.StockPrice(run.v.p3) + ", sell " +
                  run.Count(run.v.o) + " " + symbol + " " + in.Text(Box::kText2) +
                  " calls strike " + run.OptionPrice(run.v.k) + " for " + run.OptionPrice(run.v.q),
              OptionTradeFeesAndShares);
}

}  // namespace ksv
