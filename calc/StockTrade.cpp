// Kind 1: shares bought and sold again.

#include "calc/Kinds.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

std::string Description(const Run& run) {
  const CalcInputs& in = run.in;
  return "Buy " + PlainNumber(run.v.s) + " " + in.Text(Box::kText8) + " " + in.Text(Box::kText1) +
         " for " + run.StockPrice(run.v.p3) + ", sell " + in.Text(Box::kText2) + " for " +
         run.StockPrice(run.v.p4);
}

}  // namespace

void StockTrade(Run& run) {
  const Values& v = run.v;
  const Money sf = run.Fees().stockTrade;
  const CheckedMoney shareCost = M(Dbl(v.p3) * v.s);

  // The profit pays two stock trades, the potential loss only the purchase.
  const CheckedMoney t = M(Dbl(v.p4 - v.p3) * v.s) - 2 * sf;
  const CheckedMoney y = t * v.mA;
  const CheckedSingle r = Percent(y, shareCost + 2 * sf);
  const CheckedMoney l = shareCost + sf;
  const CheckedMoney ly = l * v.mA;
  if (!run.AllComputed(t, y, r, l, ly)) return;

  run.Set(ResultLabel::kID, Description(run));
  run.Set(ResultLabel::kStockTransactionProfit, t.value());
  run.Set(ResultLabel::kStockProfit, y.value());
  run.Set(ResultLabel::kStockROR, r.value());
  run.Set(ResultLabel::kTransactionLoss, l.value());
  run.Set(ResultLabel::kAnnualizedLoss, ly.value());
}

}  // namespace ksv
