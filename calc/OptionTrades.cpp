// Kinds 3 to 6: options alone, one option standing for 100 shares. None charges a stock trade.
// Each computes its only division before it makes any result, so a failure leaves the screen
// as it was.

#include "calc/Kinds.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

using enum ResultLabel;

struct OptionLeg {
  CheckedMoney u;  // the transaction
  CheckedMoney v;  // annualized
};

OptionLeg Annualized(const Run& run, CheckedMoney u) {
  return {u, u * run.v.mA};
}

// The premium of options sold, less the option trade.
CheckedMoney PremiumKept(const Run& run) {
  const Values& v = run.v;
  return 100 * (v.q * v.n) - run.Fees().optionTrade - v.n * run.Fees().perOptionTrade;
}

// The money paid for options bought, with the option trade.
CheckedMoney PremiumPaid(const Run& run) {
  const Values& v = run.v;
  return 100 * (v.q * v.n) + run.Fees().optionTrade + v.n * run.Fees().perOptionTrade;
}

void SetLeg(Run& run, const OptionLeg& leg) {
  run.Set(kOptionProfit, leg.v.value());
  run.Set(kOptionTransactionProfit, leg.u.value());
}

void SetLegAndPercent(Run& run, const OptionLeg& leg, CheckedSingle ro) {
  SetLeg(run, leg);
  run.Set(kOptionROR, ro.value());
}

void SetLoss(Run& run, CheckedMoney l, CheckedMoney ly) {
  run.Set(kTransactionLoss, l.value());
  run.Set(kAnnualizedLoss, ly.value());
}

// "<verb> <count> <symbol> <expiration> <what> strike <strike> for <premium>"
std::string OptionDescription(const Run& run, std::string verb, std::string count,
                              const char* what) {
  const CalcInputs& in = run.in;
  return verb + count + " " + in.Text(Box::kText8) + " " + in.Text(Box::kText2) + what +
         " strike " + run.OptionPrice(run.v.k) + " for " + run.OptionPrice(run.v.q);
}

}  // namespace

void BuyCall(Run& run) {
  const Values& v = run.v;
  const Commissions& fees = run.Fees();
  // Sold again at expiration for what the expected price exceeds the strike: two option trades.
  const OptionLeg leg = Annualized(run, 100 * ((v.p4 - v.k - v.q) * v.n) - 2 * fees.optionTrade -
                                            2 * (v.n * fees.perOptionTrade));
  const CheckedMoney paid = PremiumPaid(run);
  const CheckedSingle ro = Percent(leg.v, paid);
  const CheckedMoney l = paid;
  const CheckedMoney ly = l * v.mA;
  if (!run.AllComputed(leg.u, leg.v, ro, l, ly)) return;

  run.Set(kID, OptionDescription(run, "Buy ", run.Count(v.o), " calls"));
  SetLegAndPercent(run, leg, ro);
  SetLoss(run, l, ly);
}

void SellPut(Run& run) {
  const Values& v = run.v;
  const Commissions& fees = run.Fees();
  const OptionLeg leg = Annualized(run, PremiumKept(run));
  // What the put may oblige the seller to pay for the shares, with the option trade.
  const CheckedMoney obligation = 100 * (v.k * v.n) + fees.optionTrade + v.n * fees.perOptionTrade;
  const CheckedSingle ro = Percent(leg.v, obligation);
  const CheckedMoney l =
      obligation + fees.optionExecute + v.n * fees.perOptionExecute - 100 * (v.n * v.q);
  const CheckedMoney ly = l * v.mA;
  if (!run.AllComputed(leg.u, leg.v, ro, l, ly)) return;

  SetLegAndPercent(run, leg, ro);
  SetLoss(run, l, ly);
  run.Set(kID, OptionDescription(run, "Sell ", PlainNumber(v.o), " put"));
}

void SellNakedCall(Run& run) {
  const OptionLeg leg = Annualized(run, PremiumKept(run));
  if (!run.AllComputed(leg.u, leg.v)) return;

  SetLeg(run, leg);
  // A sold call without the shares behind it can lose without bound.
  run.Set(kTransactionLoss, Special::kInfinite);
  run.Set(kAnnualizedLoss, Special::kInfinite);
  run.Set(kID, OptionDescription(run, "Sell ", PlainNumber(run.v.o), " naked call"));
}

void BuySellOption(Run& run) {
  const Values& v = run.v;
  const Commissions& fees = run.Fees();
  // Two option trades, each charging the per-option fee for every option.
  const CheckedMoney n2 = M(static_cast<double>(2.0f * v.o));
  const OptionLeg leg =
      Annualized(run, 100 * ((v.k - v.q) * v.n) - 2 * fees.optionTrade - n2 * fees.perOptionTrade);
  const CheckedSingle ro =
      Percent(leg.v, 100 * (v.q * v.n) + 2 * fees.optionTrade + n2 * fees.perOptionTrade);
  if (!run.AllComputed(leg.u, leg.v, ro)) return;

  SetLegAndPercent(run, leg, ro);
  const CalcInputs& in = run.in;
  run.Set(kID, "Buy " + PlainNumber(v.o) + " " + in.Text(Box::kText8) + " option for " +
                   run.OptionPrice(v.q) + ", sell for " + run.OptionPrice(v.k));
}

}  // namespace ksv
