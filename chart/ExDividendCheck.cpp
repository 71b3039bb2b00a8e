#include "chart/ExDividendCheck.h"

#include <cmath>

#include "calc/Transaction.h"
#include "chart/DividendIncome.h"
#include "common/DateText.h"
#include "common/ExchangeCalendar.h"

namespace ksv {
namespace {

double Dollars(Money amount) {
  return static_cast<double>(amount.Units()) / Money::kScale;
}

// The market of the call kept past one ex-date, seen from the day before with the stock at
// `stock`: the stock less the dividend's present value, and the dividends still to come.
struct After {
  OptionTerms terms;
  double rate;
  double dividendNow;
  std::vector<CashDividend> later;
  double volatility;

  double Held(double stock, int steps = kAmericanSteps) const {
    const Market market{stock - dividendNow, rate, 0, later};
    return later.empty() ? EuropeanPrice(terms, market, volatility)
                         : AmericanPrice(terms, market, volatility, steps);
  }
};

// The lattice's steps while the lowest price of exercise is searched for, dozens of prices
// each: that price only gives the chance, which came out the same to a millionth as on the
// full lattice for a year's call with $3.00 going ex before $0.20.
constexpr int kSearchSteps = 100;

// The lowest stock price at which exercise brings more than holding; exercise minus holding
// only grows with the price, since the call rises by less than the stock.
std::optional<double> LowestExercisePrice(const After& after) {
  const double strike = after.terms.strike;
  auto gain = [&](double stock) { return stock - strike - after.Held(stock, kSearchSteps); };
  double high = std::max(strike, 1.0) * 2;
  for (int i = 0; gain(high) <= 0; ++i, high *= 2) {
    if (i == 40) return std::nullopt;
  }
  double low = strike;
  if (gain(low) > 0) return low;
  while (high - low > 1e-6 * std::max(1.0, high)) {
    const double middle = (low + high) / 2;
    (gain(middle) > 0 ? high : low) = middle;
  }
  return high;
}

CalcInputs EndingOn(CalcInputs run, DayNumber day) {
  run.texts[static_cast<int>(Box::kText2)] = FormatDateShortDay(DateFromDayNumber(day), *run.dates);
  return run;
}

// The dividends that go ex after the first date and by expiration: those the call sees.
std::vector<Dividend> Seen(const std::vector<Dividend>& dividends, const TradeDays& days) {
  std::vector<Dividend> checked;
  for (const Dividend& dividend : dividends) {
    if (Received(dividend, days.first, days.expiration)) checked.push_back(dividend);
  }
  return checked;
}

// Their present value on `day`, from the one at `from` on.
double ValueFrom(const std::vector<Dividend>& dividends, size_t from, DayNumber day, double rate) {
  double value = 0;
  for (size_t i = from; i < dividends.size(); ++i) {
    value += Dollars(dividends[i].amount) *
             std::exp(-rate * YearsBetween(day, dividends[i].exDate));
  }
  return value;
}

DividendExercise Before(const PayoffInput& input, const TradeDays& days,
                        const AnalysisInputs& inputs, const std::vector<Dividend>& checked,
                        size_t at) {
  const Dividend& dividend = checked[at];
  DividendExercise check;
  check.lastDay = std::max(PreviousTradingDay(dividend.exDate), days.first);
  check.dividend = Dollars(dividend.amount);
  const double dividendNow =
      check.dividend * std::exp(-inputs.rate * YearsBetween(check.lastDay, dividend.exDate));
  After after{TermsFrom(input, days, check.lastDay), inputs.rate, dividendNow, {},
              inputs.volatility};
  for (size_t i = at + 1; i < checked.size(); ++i) {
    after.later.push_back(
        {YearsBetween(check.lastDay, checked[i].exDate), Dollars(checked[i].amount)});
  }
  const double spot = Dollars(inputs.spot);
  check.timeValue = after.Held(spot) - (spot - dividendNow - after.terms.strike);
  check.likely = dividendNow > check.timeValue;
  check.lowestPrice = LowestExercisePrice(after);
  if (check.lowestPrice) {
    // The escrowed stock carries no dividend; on the last trading day the stock is it plus the
    // value then of every dividend still to come.
    const Market escrowed{spot - ValueFrom(checked, 0, days.first, inputs.rate), inputs.rate, 0,
                          {}};
    check.chance =
        ChanceAbove(escrowed, YearsBetween(days.first, check.lastDay), inputs.volatility,
                    *check.lowestPrice - ValueFrom(checked, at, check.lastDay, inputs.rate));
  }
  return check;
}

double ReceivedBy(const std::vector<Dividend>& checked, DayNumber day) {
  double received = 0;
  for (const Dividend& dividend : checked) {
    if (dividend.exDate <= day) received += Dollars(dividend.amount);
  }
  return received;
}

}  // namespace

std::optional<ExDividendCheck> CheckExDividend(const PayoffInput& input, const TradeDays& days,
                                               const AnalysisInputs& inputs,
                                               const CalcInputs& run) {
  const std::optional<PositionOption> option = OptionOf(input.operationCode);
  if (!option || option->right != OptionRight::kCall || !option->sold) return std::nullopt;
  const std::vector<Dividend> checked = Seen(inputs.dividends, days);
  if (checked.empty()) return std::nullopt;
  ExDividendCheck check;
  check.checked = static_cast<int>(checked.size());
  for (size_t i = 0; i < checked.size(); ++i) {
    const DividendExercise before = Before(input, days, inputs, checked, i);
    if (i == 0 || before.likely) {
      static_cast<DividendExercise&>(check) = before;
      check.number = static_cast<int>(i) + 1;
    }
    if (before.likely) break;
  }
  check.spot = Dollars(inputs.spot);
  check.receivedBefore = ReceivedBy(checked, check.lastDay);
  check.receivedHeld = ReceivedBy(checked, days.expiration);
  check.calledAway = ComputeTransaction(EndingOn(run, check.lastDay));
  check.held = ComputeTransaction(run);
  return check;
}

}  // namespace ksv
