#include "chart/ExDividendCheck.h"

#include <cmath>

#include "calc/Transaction.h"
#include "common/DateText.h"
#include "common/ExchangeCalendar.h"

namespace ksv {
namespace {

double Dollars(Money amount) {
  return static_cast<double>(amount.Units()) / Money::kScale;
}

// What the call is worth held past the ex-date, the stock at `stock` the day before: the
// European price on the stock less the dividend's present value, no dividend after.
double Held(double stock, const OptionTerms& terms, double rate, double dividendNow,
            double volatility) {
  const Market after{stock - dividendNow, rate, 0, {}};
  return EuropeanPrice(terms, after, volatility);
}

// The lowest stock price at which exercise brings more than holding; exercise minus holding
// only grows with the price, since the call rises by less than the stock.
std::optional<double> LowestExercisePrice(const OptionTerms& terms, double rate, double dividendNow,
                                          double volatility) {
  auto gain = [&](double stock) {
    return stock - terms.strike - Held(stock, terms, rate, dividendNow, volatility);
  };
  double high = std::max(terms.strike, 1.0) * 2;
  for (int i = 0; gain(high) <= 0; ++i, high *= 2) {
    if (i == 40) return std::nullopt;
  }
  double low = terms.strike;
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

}  // namespace

std::optional<ExDividendCheck> CheckExDividend(const PayoffInput& input, const TradeDays& days,
                                               const AnalysisInputs& inputs,
                                               const CalcInputs& run) {
  const std::optional<PositionOption> option = OptionOf(input.operationCode);
  if (!option || option->right != OptionRight::kCall || !option->sold || !inputs.dividend) {
    return std::nullopt;
  }
  if (inputs.exDate <= days.first || inputs.exDate > days.expiration) return std::nullopt;
  ExDividendCheck check;
  check.lastDay = std::max(PreviousTradingDay(inputs.exDate), days.first);
  check.dividend = Dollars(*inputs.dividend);
  const double untilLast = YearsBetween(days.first, check.lastDay);
  const double untilEx = YearsBetween(days.first, inputs.exDate);
  const double dividendNow = check.dividend * std::exp(-inputs.rate * (untilEx - untilLast));
  const OptionTerms terms = TermsFrom(input, days, check.lastDay);

  const double spot = Dollars(inputs.spot);
  check.spot = spot;
  check.timeValue = Held(spot, terms, inputs.rate, dividendNow, inputs.volatility) -
                    (spot - dividendNow - terms.strike);
  check.likely = dividendNow > check.timeValue;
  check.lowestPrice = LowestExercisePrice(terms, inputs.rate, dividendNow, inputs.volatility);
  if (check.lowestPrice) {
    // The escrowed stock carries no dividend; the day before, the stock is it plus the
    // dividend's value then.
    const Market escrowed{
        spot - check.dividend * std::exp(-inputs.rate * untilEx), inputs.rate, 0, {}};
    check.chance =
        ChanceAbove(escrowed, untilLast, inputs.volatility, *check.lowestPrice - dividendNow);
  }
  check.calledAway = ComputeTransaction(EndingOn(run, check.lastDay));
  check.held = ComputeTransaction(run);
  return check;
}

}  // namespace ksv
