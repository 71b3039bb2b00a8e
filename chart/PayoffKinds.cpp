#include "chart/PayoffKinds.h"

#include <array>

#include "calc/Kinds.h"

namespace ksv {
namespace {

const Money kTick = Money::FromUnits(1);

Money After(Money price) {
  return Money::FromUnits(price.Units() + 1);
}

CheckedMoney ExecutionFees(const PayoffInput& in) {
  return CheckedMoney(in.fees.optionExecute) + CheckedMoney(in.values.n) * in.fees.perOptionExecute;
}

// 100 shares an option, at (a - b) a share.
CheckedMoney Shares(const PayoffInput& in, Money a, Money b) {
  return 100 * ((CheckedMoney(a) - b) * in.values.n);
}

// The price where base + amount / (100 options) a share, in ten-thousandths.
std::optional<long double> PerOptions(CheckedMoney options, CheckedMoney base,
                                      CheckedMoney amount) {
  if (!options.ok() || options.value().IsZero() || !base.ok() || !amount.ok()) {
    return std::nullopt;
  }
  return static_cast<long double>(base.value().Units()) +
         static_cast<long double>(amount.value().Units()) * 100.0L /
             static_cast<long double>(options.value().Units());
}

std::optional<long double> PerOption(const PayoffInput& in, CheckedMoney base,
                                     CheckedMoney amount) {
  return PerOptions(in.values.n, base, amount);
}

// Kind 1: T of the engine at that sale price, with the dividends received.
CheckedMoney StockProfit(const PayoffInput& in, Money price) {
  return M(Dbl(CheckedMoney(price) - in.values.p3) * in.values.s) -
         2 * CheckedMoney(in.fees.stockTrade) + in.dividends;
}

std::optional<long double> StockZero(const PayoffInput& in, Money) {
  if (in.values.s == 0) return std::nullopt;
  return static_cast<long double>(in.values.p3.Units()) +
         (2.0L * static_cast<long double>(in.fees.stockTrade.Units()) -
          static_cast<long double>(in.dividends.Units())) /
             in.values.s;
}

// Kinds 2 and 7: the call assigned above the strike (the engine's T), the shares kept at or
// below it and valued at the price, with the stock trade charged as the potential loss does;
// either way with the dividends the shares received.
CheckedMoney CoveredCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  const CheckedMoney stock = price > v.k
                                 ? Shares(in, v.k, v.p3) - in.fees.stockTrade - ExecutionFees(in)
                                 : Shares(in, price, v.p3) - in.fees.stockTrade;
  return stock + PremiumKept(in) + in.dividends;
}

std::optional<long double> CoveredCallZero(const PayoffInput& in, Money) {
  return PerOption(in, in.values.p3,
                   CheckedMoney(in.fees.stockTrade) - PremiumKept(in) - in.dividends);
}

// Whether bought calls are sold at that price: in the money, and for more than the trade. The
// proceeds are compared unrounded, in ten-thousandths of a ten-thousandth, so that a sale far
// beyond the range of money still counts as one.
bool CallsSold(const PayoffInput& in, Money price) {
  if (price <= in.values.k) return false;
  const CheckedMoney trade = OptionTrade(in);
  if (!trade.ok()) return false;
  const long double proceeds = 100.0L *
                               (static_cast<long double>(price.Units()) - in.values.k.Units()) *
                               static_cast<long double>(in.values.n.Units());
  return proceeds > static_cast<long double>(trade.value().Units()) * Money::kScale;
}

// Kind 3: where they are sold, for what they are worth (the engine's U); elsewhere they
// expire, and what was paid is lost (the engine's potential loss).
CheckedMoney BoughtCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  if (CallsSold(in, price)) {
    return 100 * ((CheckedMoney(price) - v.k - v.q) * v.n) - 2 * OptionTrade(in);
  }
  return Money() - (100 * (CheckedMoney(v.q) * v.n) + OptionTrade(in));
}

std::optional<long double> BoughtCallZero(const PayoffInput& in, Money) {
  return PerOption(in, CheckedMoney(in.values.k) + in.values.q, 2 * OptionTrade(in));
}

// The first price above `from` where CallsSold differs from what it says at `from`, where it
// is monotone; doubling, then halving, exact in money.
std::optional<Money> SaleTurns(const PayoffInput& in, Money from) {
  const bool atFrom = CallsSold(in, from);
  int64_t low = from.Units();
  int64_t high = 0;
  for (int64_t step = 1;; step *= 2) {
    if (step > kLargestPrice.Units()) return std::nullopt;
    const int64_t probe = from.Units() + step;
    if (CallsSold(in, Money::FromUnits(probe)) != atFrom) {
      high = probe;
      break;
    }
    low = probe;
  }
  while (high - low > 1) {
    const int64_t middle = low + (high - low) / 2;
    (CallsSold(in, Money::FromUnits(middle)) != atFrom ? high : low) = middle;
  }
  return Money::FromUnits(high);
}

// A strike below 0 leaves every price in the money, and the sale may still turn.
std::vector<Money> BoughtCallBreaks(const PayoffInput& in) {
  const Money k = in.values.k;
  if (k > kLargestPrice) return {};
  std::vector<Money> breaks;
  if (k >= Money()) breaks.push_back(After(k));
  if (std::optional<Money> turn = SaleTurns(in, k >= Money() ? After(k) : Money())) {
    breaks.push_back(*turn);
  }
  return breaks;
}

// Kind 4: assigned below the strike, the shares bought at the strike are worth the price.
CheckedMoney SoldPutProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  if (price >= v.k) return PremiumKept(in);
  return PremiumKept(in) - Shares(in, v.k, price) - ExecutionFees(in);
}

std::optional<long double> SoldPutZero(const PayoffInput& in, Money) {
  return PerOption(in, in.values.k, ExecutionFees(in) - PremiumKept(in));
}

// Kind 5: assigned above the strike, the shares delivered at the strike cost the price.
// No stock trade: the option kinds charge none.
CheckedMoney NakedCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  if (price <= v.k) return PremiumKept(in);
  return PremiumKept(in) - Shares(in, price, v.k) - ExecutionFees(in);
}

std::optional<long double> NakedCallZero(const PayoffInput& in, Money) {
  return PerOption(in, in.values.k, PremiumKept(in) - ExecutionFees(in));
}

// A rolled option's campaign, as the roll figures it: the new option's premium kept with the
// cash of every earlier trade, and at its expiration the new option exercised in the money.

// A covered call's shares are sold at the price in one stock trade, as the potential loss sells
// them; above the strike those called away go at the strike in that trade, and the others are
// marked at the price. The roll may sell fewer calls than the shares cover.
CheckedMoney RolledCoveredCallProfit(const PayoffInput& in, Money price) {
  const Values& v = in.values;
  const CheckedMoney all = in.rolled->covered;
  const CheckedMoney stock =
      price > v.k ? 100 * ((CheckedMoney(v.k) - v.p3) * v.n) - in.fees.stockTrade -
                        ExecutionFees(in) + 100 * ((CheckedMoney(price) - v.p3) * (all - v.n))
                  : 100 * ((CheckedMoney(price) - v.p3) * all) - in.fees.stockTrade;
  return stock + PremiumKept(in) + in.rolled->carried + in.dividends;
}

// Below the strike every share slopes; beyond it only those not called away do.
std::optional<long double> RolledCoveredCallZero(const PayoffInput& in, Money from) {
  const Values& v = in.values;
  const CheckedMoney cash = PremiumKept(in) + in.rolled->carried + in.dividends;
  const CheckedMoney all = in.rolled->covered;
  if (from <= v.k) return PerOptions(all, v.p3, CheckedMoney(in.fees.stockTrade) - cash);
  const CheckedMoney called =
      100 * ((CheckedMoney(v.k) - v.p3) * v.n) - in.fees.stockTrade - ExecutionFees(in) + cash;
  return PerOptions(all - v.n, v.p3, Money() - called);
}

CheckedMoney RolledPutProfit(const PayoffInput& in, Money price) {
  return SoldPutProfit(in, price) + in.rolled->carried;
}

std::optional<long double> RolledPutZero(const PayoffInput& in, Money) {
  return PerOption(in, in.values.k, ExecutionFees(in) - PremiumKept(in) - in.rolled->carried);
}

// Assigned, the roll buys the shares it delivers in one stock trade.
CheckedMoney RolledNakedCallProfit(const PayoffInput& in, Money price) {
  const CheckedMoney profit = NakedCallProfit(in, price) + in.rolled->carried;
  return price > in.values.k ? profit - in.fees.stockTrade : profit;
}

std::optional<long double> RolledNakedCallZero(const PayoffInput& in, Money) {
  return PerOption(in, in.values.k,
                   PremiumKept(in) + in.rolled->carried - ExecutionFees(in) - in.fees.stockTrade);
}

std::vector<Money> NoBreaks(const PayoffInput&) {
  return {};
}

// A call is exercised from a tick above its strike on. A strike beyond the prices drawn has
// no facts to find, and none to break.
std::vector<Money> AboveStrike(const PayoffInput& in) {
  if (in.values.k < Money() || in.values.k > kLargestPrice) return {};
  return {After(in.values.k)};
}

// A put is exercised below its strike: the strike begins the piece where it expires.
std::vector<Money> AtStrike(const PayoffInput& in) {
  if (in.values.k < kTick) return {};
  return {in.values.k};
}

const std::array<PayoffKindRow, 6> kKinds = {{
    {{CodeOf(KindCode::kStockTrade), "Stock sale price", "Purchase"},
     StockProfit,
     NoBreaks,
     StockZero,
     PayoffScaleFrom::kStockPrices},
    {{CodeOf(KindCode::kCallOnStockOwned), "Stock price at expiration", "Stock"},
     CoveredCallProfit,
     AboveStrike,
     CoveredCallZero,
     PayoffScaleFrom::kStrikeAndP3},
    {{CodeOf(KindCode::kBuyCall), "Stock price at expiration", "Expected"},
     BoughtCallProfit,
     BoughtCallBreaks,
     BoughtCallZero,
     PayoffScaleFrom::kStrikeAndP4},
    {{CodeOf(KindCode::kSellPut), "Stock price at expiration", ""},
     SoldPutProfit,
     AtStrike,
     SoldPutZero,
     PayoffScaleFrom::kStrike},
    {{CodeOf(KindCode::kSellNakedCall), "Stock price at expiration", ""},
     NakedCallProfit,
     AboveStrike,
     NakedCallZero,
     PayoffScaleFrom::kStrike},
    {{CodeOf(KindCode::kBuyStockSellCall), "Stock price at expiration", "Stock"},
     CoveredCallProfit,
     AboveStrike,
     CoveredCallZero,
     PayoffScaleFrom::kStrikeAndP3},
}};

// The kinds that sell an option, rolled.
const std::array<PayoffKindRow, 4> kRolledKinds = {{
    {{CodeOf(KindCode::kCallOnStockOwned), "Stock price at expiration", "Stock"},
     RolledCoveredCallProfit,
     AboveStrike,
     RolledCoveredCallZero,
     PayoffScaleFrom::kStrikeAndP3},
    {{CodeOf(KindCode::kSellPut), "Stock price at expiration", ""},
     RolledPutProfit,
     AtStrike,
     RolledPutZero,
     PayoffScaleFrom::kStrike},
    {{CodeOf(KindCode::kSellNakedCall), "Stock price at expiration", ""},
     RolledNakedCallProfit,
     AboveStrike,
     RolledNakedCallZero,
     PayoffScaleFrom::kStrike},
    {{CodeOf(KindCode::kBuyStockSellCall), "Stock price at expiration", "Stock"},
     RolledCoveredCallProfit,
     AboveStrike,
     RolledCoveredCallZero,
     PayoffScaleFrom::kStrikeAndP3},
}};

}  // namespace

CheckedMoney PremiumKept(const PayoffInput& in) {
  const Values& v = in.values;
  return 100 * (CheckedMoney(v.q) * v.n) - in.fees.optionTrade -
         CheckedMoney(v.n) * in.fees.perOptionTrade;
}

CheckedMoney OptionTrade(const PayoffInput& in) {
  return CheckedMoney(in.fees.optionTrade) + CheckedMoney(in.values.n) * in.fees.perOptionTrade;
}

const PayoffKindRow* FindPayoffKind(int16_t operationCode) {
  for (const PayoffKindRow& row : kKinds) {
    if (row.kind.operationCode == operationCode) return &row;
  }
  return nullptr;
}

const PayoffKindRow* FindPayoffRow(const PayoffInput& in) {
  if (!in.rolled) return FindPayoffKind(in.operationCode);
  for (const PayoffKindRow& row : kRolledKinds) {
    if (row.kind.operationCode == in.operationCode) return &row;
  }
  return nullptr;
}

Money SharesHeld(const PayoffInput& in) {
  return in.rolled ? in.rolled->covered : in.values.n;
}

Money Carried(const PayoffInput& in) {
  return in.rolled ? in.rolled->carried : Money();
}

}  // namespace ksv
