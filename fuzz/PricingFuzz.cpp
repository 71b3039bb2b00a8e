// The pricing and the volatility solver on any market the analysis can be given: every price
// is a finite number between what exercise brings and what the option can at most be worth,
// it rises with the volatility, and a solved volatility gives its price back; a price no
// volatility gives is told as such. libFuzzer's timeout catches a solver that does not end.
// It explores spots and strikes to $1,000,000, lives to three years, rates from -5 % to 50 %,
// yields to 20 % and up to twelve cash dividends, each to 99 % of the spot, ex anywhere from
// before the valuation date to after expiration.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "fuzz/Require.h"
#include "pricing/ImpliedVolatility.h"

namespace {

using ksv::fuzz::Require;

struct Case {
  ksv::OptionTerms terms;
  ksv::Market market;
};

Case AnyCase(FuzzedDataProvider& data) {
  Case c;
  c.terms.right = data.ConsumeBool() ? ksv::OptionRight::kCall : ksv::OptionRight::kPut;
  c.market.spot = data.ConsumeFloatingPointInRange<double>(0, 1e6);
  c.terms.strike = data.ConsumeFloatingPointInRange<double>(0, 1e6);
  c.terms.years = data.ConsumeFloatingPointInRange<double>(0, 3);
  c.market.rate = data.ConsumeFloatingPointInRange<double>(-0.05, 0.5);
  c.market.yield = data.ConsumeFloatingPointInRange<double>(0, 0.2);
  const size_t dividends = data.ConsumeIntegralInRange<size_t>(0, ksv::kMostCashDividends);
  for (size_t i = 0; i < dividends; ++i) {
    c.market.dividends.push_back(
        ksv::CashDividend{data.ConsumeFloatingPointInRange<double>(-0.1, c.terms.years * 1.2 + 0.1),
                          data.ConsumeFloatingPointInRange<double>(0, c.market.spot * 0.99)});
  }
  return c;
}

std::string Described(const Case& c, double volatility) {
  std::string dividend;
  for (const ksv::CashDividend& d : c.market.dividends) {
    dividend += " dividend " + std::to_string(d.amount) + " at " + std::to_string(d.years);
  }
  return std::string(c.terms.right == ksv::OptionRight::kCall ? "call" : "put") + dividend +
         " yield " + std::to_string(c.market.yield) + " spot " + std::to_string(c.market.spot) +
         " strike " + std::to_string(c.terms.strike) + " years " + std::to_string(c.terms.years) +
         " rate " + std::to_string(c.market.rate) + " volatility " + std::to_string(volatility);
}

// The most an option can be worth: a call the stock, a put the strike, or its present value
// where the rate is below zero.
double Most(const Case& c) {
  if (c.terms.right == ksv::OptionRight::kCall) return c.market.spot;
  return c.terms.strike * std::max(1.0, std::exp(-c.market.rate * c.terms.years));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const Case c = AnyCase(data);
  // The solver's range; no volatility at all is the deterministic path, priced on its own.
  const double low =
      data.ConsumeFloatingPointInRange<double>(ksv::kLowestVolatility, ksv::kHighestVolatility);
  const double high = data.ConsumeFloatingPointInRange<double>(low, ksv::kHighestVolatility);
  const double atLow = ksv::AmericanPrice(c.terms, c.market, low);
  const double atHigh = ksv::AmericanPrice(c.terms, c.market, high);
  const double scale = std::max({1.0, c.market.spot, c.terms.strike});
  for (double price : {atLow, atHigh}) {
    Require(std::isfinite(price) && price >= -1e-9 * scale && price <= Most(c) * (1 + 1e-9) + 1e-9,
            [&] { return "price " + std::to_string(price) + " at " + Described(c, low); });
  }
  Require(atHigh >= atLow - 1e-7 * scale, [&] {
    return "the price falls from " + std::to_string(atLow) + " to " + std::to_string(atHigh) +
           " as the volatility rises to " + std::to_string(high) + ", " + Described(c, low);
  });
  const double european = ksv::EuropeanPrice(c.terms, c.market, low);
  Require(std::isfinite(european) && atLow >= european - 1e-9 * scale,
          [&] { return "the American price is below the European at " + Described(c, low); });

  const double asked =
      data.ConsumeBool() ? atLow : data.ConsumeFloatingPointInRange<double>(-1, Most(c) * 1.1 + 1);
  const ksv::ImpliedVolatility solved = ksv::SolveImpliedVolatility(c.terms, c.market, asked);
  if (solved.outcome != ksv::ImpliedVolatility::Outcome::kFound) {
    Require(std::isfinite(solved.bound), [&] { return "a bound that is no number"; });
    return 0;
  }
  Require(std::isfinite(solved.volatility) && solved.volatility >= ksv::kLowestVolatility &&
              solved.volatility <= ksv::kHighestVolatility,
          [&] { return "solved volatility " + std::to_string(solved.volatility); });
  const double back = ksv::AmericanPrice(c.terms, c.market, solved.volatility);
  Require(std::fabs(back - asked) <= 1e-6 * scale, [&] {
    return "asked " + std::to_string(asked) + ", solved price " + std::to_string(back) + " at " +
           Described(c, solved.volatility);
  });
  return 0;
}
