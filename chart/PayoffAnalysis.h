#pragma once
// The payoff chart's analysis: the option of the transaction priced under the lognormal model
// of one volatility and rate (the risk-neutral drift, the dividend taken out), and from it the
// chances at expiration and the profit before it. Every figure charges the fees the
// expiration curve charges; the curve before expiration also charges the trade that closes the
// option on that day, at the model's price. The shares of a covered call also bring in the
// dividends that go ex while they are held: the expiration curve that the analysis is given
// counts those up to expiration (PayoffInput::dividends), and the curve before expiration
// those up to its day.

#include <cstdint>
#include <optional>
#include <vector>

#include "chart/DividendList.h"
#include "chart/PayoffModel.h"
#include "common/Calendar.h"
#include "pricing/ImpliedVolatility.h"
#include "pricing/OptionPricing.h"

namespace ksv {

struct AnalysisInputs {
  double volatility = 0;            // a year, as a fraction
  double rate = 0;                  // a year, continuously compounded, as a fraction
  Money spot;                       // the stock's price on the first day of the trade
  std::vector<Dividend> dividends;  // cash, a share, ascending by ex-date
  DayNumber valuationDay = 0;       // the day of the curve before expiration
  std::optional<Money> strike;      // typed in the analysis: the naked call's
};

// The first day of the trade and the option's expiration.
struct TradeDays {
  DayNumber first = 0;
  DayNumber expiration = 0;
};

// The dates of the run's boxes; nullopt when one does not read.
std::optional<TradeDays> TradeDaysOf(const PayoffInput& input, const DateLocale& dates);

// Days to years: calendar days over 365, as the annualization counts them.
double YearsBetween(DayNumber from, DayNumber to);

// The option a kind trades; nullopt for a kind without one on the chart (kind 1).
struct PositionOption {
  OptionRight right;
  bool sold;
};
std::optional<PositionOption> OptionOf(int16_t operationCode);

// The market seen from `day`, with the stock at `spot`: the dividends whose ex-dates lie after
// it.
Market MarketFrom(const AnalysisInputs& inputs, DayNumber day, double spot);

// The option of the transaction from `day` to expiration.
OptionTerms TermsFrom(const PayoffInput& input, const TradeDays& days, DayNumber day);

// The volatility at which the lattice gives the option the premium typed, on the trade's first
// day, with the stock at the inputs' price.
ImpliedVolatility TradeVolatility(const PayoffInput& input, const TradeDays& days,
                                  const AnalysisInputs& inputs);

struct Chances {
  double profit = 0;                // that the profit at expiration is above zero
  std::optional<double> exercised;  // a sold option assigned, a bought call in the money
  double expectedProfit = 0;        // dollars, at expiration
};

// From the first day of the trade; nullopt for a kind without an option or amounts beyond money.
std::optional<Chances> ChancesAtExpiration(const PayoffCurve& curve, const PayoffInput& input,
                                           const TradeDays& days, const AnalysisInputs& inputs);

struct CurveBefore {
  DayNumber day = 0;
  std::vector<Money> prices;      // evenly from 0 to the chart's range end
  std::vector<Money> profits;     // at each price
  std::vector<Money> breakEvens;  // ascending, each rounded once to the cent
};

inline constexpr int kCurveBeforeSamples = 97;

// The profit if the option were closed on the valuation day, across the chart's prices. The
// curve is drawn from a rougher lattice, within a fraction of a cent a share of the full one,
// as a plot needs no more; its break-evens, which are shown as figures, are on the full lattice.
std::optional<CurveBefore> CurveBeforeExpiration(const PayoffInput& input, const PayoffFacts& facts,
                                                 const TradeDays& days,
                                                 const AnalysisInputs& inputs);

// The profit of that closing at one price, in dollars; NaN-free for any input. An American
// option is priced on a lattice of `steps` (see AmericanPrice).
double ProfitBefore(const PayoffInput& input, const TradeDays& days, const AnalysisInputs& inputs,
                    double price, int steps = kAmericanSteps);

}  // namespace ksv
