#include "chart/DividendIncome.h"

#include "calc/Kinds.h"
#include "chart/PayoffKinds.h"

namespace ksv {
namespace {

CheckedMoney OneDividend(const PayoffInput& input, Money amount) {
  if (PositionOf(input.operationCode).StockTrade()) return M(Dbl(amount) * input.values.s);
  return 100 * (CheckedMoney(amount) * SharesHeld(input));
}

// The engine's stock leg T and the option leg U, V of kinds 2 and 7, and the divisor of Rt.
struct Legs {
  CheckedMoney stock;
  CheckedMoney option;
  CheckedMoney optionYear;
  CheckedMoney base;
};

Legs LegsOf(const PayoffInput& input) {
  const Values& v = input.values;
  const Commissions& fees = input.fees;
  if (PositionOf(input.operationCode).StockTrade()) {
    const CheckedMoney shareCost = M(Dbl(v.p3) * v.s);
    return {M(Dbl(CheckedMoney(v.p4) - v.p3) * v.s) - 2 * CheckedMoney(fees.stockTrade), Money(),
            Money(), shareCost + 2 * CheckedMoney(fees.stockTrade)};
  }
  const CheckedMoney executionFees =
      CheckedMoney(fees.stockTrade) + fees.optionExecute + CheckedMoney(v.n) * fees.perOptionExecute;
  const CheckedMoney optionFees = CheckedMoney(fees.optionTrade) + CheckedMoney(v.n) * fees.perOptionTrade;
  const CheckedMoney t = 100 * ((CheckedMoney(v.k) - v.p3) * v.n) - fees.stockTrade -
                         fees.optionExecute - CheckedMoney(v.n) * fees.perOptionExecute;
  const CheckedMoney u = 100 * (CheckedMoney(v.q) * v.n) - fees.optionTrade -
                         CheckedMoney(v.n) * fees.perOptionTrade;
  return {t, u, u * v.mA, 100 * (CheckedMoney(v.p3) * v.n) + executionFees + optionFees};
}

}  // namespace

bool HoldsShares(int16_t operationCode) {
  return PositionOf(operationCode).HoldsShares();
}

bool Received(const Dividend& dividend, DayNumber first, DayNumber end) {
  return dividend.exDate > first && dividend.exDate <= end;
}

CheckedMoney DividendsReceived(const PayoffInput& input, const std::vector<Dividend>& dividends,
                               DayNumber first, DayNumber end) {
  CheckedMoney sum = Money();
  if (!HoldsShares(input.operationCode)) return sum;
  for (const Dividend& dividend : dividends) {
    if (Received(dividend, first, end)) sum = sum + OneDividend(input, dividend.amount);
  }
  return sum;
}

std::optional<ResultsWithDividends> WithDividends(const PayoffInput& input,
                                                  const std::vector<Dividend>& dividends,
                                                  DayNumber first, DayNumber end) {
  if (!HoldsShares(input.operationCode) || dividends.empty()) return std::nullopt;
  ResultsWithDividends with;
  for (const Dividend& dividend : dividends) {
    if (Received(dividend, first, end)) {
      with.counted.push_back(dividend);
    } else {
      with.notCounted.push_back({dividend, dividend.exDate > end});
    }
  }
  const CheckedMoney received = DividendsReceived(input, dividends, first, end);
  const Legs legs = LegsOf(input);
  const CheckedMoney stock = legs.stock + received;
  const CheckedMoney stockYear = stock * input.values.mA;
  const CheckedMoney total = stock + legs.option;
  const CheckedMoney annualized = stockYear + legs.optionYear;
  const CheckedSingle percent = Percent(annualized, legs.base);
  if (!received.ok() || !total.ok() || !annualized.ok() || !percent.ok()) return std::nullopt;
  with.received = received.value();
  with.total = total.value();
  with.annualized = annualized.value();
  with.percent = percent.value();
  return with;
}

}  // namespace ksv
