#include "chart/OptionPricing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace ksv {
namespace {

// The step counts of the two lattices that are extrapolated: odd, as the tree wants, the
// finer about twice the coarser.
constexpr int kCoarseSteps = 101;
constexpr int kFineSteps = 201;

// The cash dividends that go ex after the valuation date and by `years`, in the order they go
// ex. A dividend is paid out of the stock, so together they cannot be worth more today than
// the stock is, as a rate below zero would otherwise make large ones: each is held to what the
// stock is worth less the dividends before it.
std::vector<CashDividend> PaidBy(const Market& market, double years) {
  std::vector<CashDividend> paid;
  for (const CashDividend& dividend : market.dividends) {
    if (dividend.years > 0 && dividend.years <= years && dividend.amount != 0) {
      paid.push_back(dividend);
    }
  }
  std::sort(paid.begin(), paid.end(),
            [](const CashDividend& a, const CashDividend& b) { return a.years < b.years; });
  double left = market.spot;
  for (CashDividend& dividend : paid) {
    dividend.amount = std::min(dividend.amount, left * std::exp(market.rate * dividend.years));
    left -= dividend.amount * std::exp(-market.rate * dividend.years);
  }
  return paid;
}

// What the dividends of `paid` still to come at `t` are worth then.
double ToCome(const std::vector<CashDividend>& paid, double rate, double t) {
  double sum = 0;
  for (const CashDividend& dividend : paid) {
    if (t < dividend.years) sum += dividend.amount * std::exp(-rate * (dividend.years - t));
  }
  return sum;
}

double Intrinsic(OptionRight right, double stock, double strike) {
  return std::max(right == OptionRight::kCall ? stock - strike : strike - stock, 0.0);
}

// The closed form on an escrowed stock that pays no cash dividend.
double Closed(OptionRight right, double spot, double strike, double years, double rate,
              double yield, double volatility) {
  if (years <= 0) return Intrinsic(right, spot, strike);
  const double carried = std::max(spot, 0.0) * std::exp(-yield * years);
  const double owed = strike * std::exp(-rate * years);
  const double spread = volatility * std::sqrt(years);
  if (!(spread > 0) || carried <= 0 || strike <= 0) return Intrinsic(right, carried, owed);
  const double d1 = (std::log(carried / owed) + spread * spread / 2) / spread;
  const double d2 = d1 - spread;
  if (right == OptionRight::kCall) return carried * NormalCdf(d1) - owed * NormalCdf(d2);
  return owed * NormalCdf(-d2) - carried * NormalCdf(-d1);
}

// The Peizer-Pratt inversion: the chance of a rise in a tree of `steps` that gives N(z).
double Inversion(double z, int steps) {
  const double n = steps;
  const double scaled = z / (n + 1.0 / 3 + 0.1 / (n + 1));
  return 0.5 +
         std::copysign(std::sqrt(0.25 - 0.25 * std::exp(-scaled * scaled * (n + 1.0 / 6))), z);
}

// A Leisen-Reimer tree on the escrowed stock: centred on the strike at expiration, so that
// its error shrinks smoothly with the steps and extrapolates. Far from the money d1 and d2 are
// held to ±30, where the chances stay inside (0, 1) and the option is all intrinsic value or
// none anyway.
double Lattice(const OptionTerms& terms, const Market& market, double volatility, int steps) {
  const double escrowed = EscrowedSpot(market, terms.years);
  const double dt = terms.years / steps;
  const double spread = volatility * std::sqrt(terms.years);
  const double carry = market.rate - market.yield;
  const double d1 = std::clamp(
      (std::log(escrowed / terms.strike) + (carry + volatility * volatility / 2) * terms.years) /
          spread,
      -30.0, 30.0);
  const double d2 = std::clamp(d1 - spread, -30.0, 30.0);
  const double rise = Inversion(d2, steps);
  const double growth = std::exp(carry * dt);
  const double up = growth * Inversion(d1, steps) / rise;
  const double down = (growth - rise * up) / (1 - rise);
  const double discount = std::exp(-market.rate * dt);
  const std::vector<CashDividend> paid = PaidBy(market, terms.years);
  const double ratio = up / down;
  std::vector<double> values(static_cast<size_t>(steps) + 1);
  double stock = escrowed * std::pow(down, steps);
  for (size_t j = 0; j < values.size(); ++j, stock *= ratio) {
    values[j] = Intrinsic(terms.right, stock, terms.strike);
  }
  for (int row = steps - 1; row >= 0; --row) {
    stock = escrowed * std::pow(down, row);
    const double added = ToCome(paid, market.rate, row * dt);
    for (int j = 0; j <= row; ++j, stock *= ratio) {
      const size_t at = static_cast<size_t>(j);
      const double held = discount * (rise * values[at + 1] + (1 - rise) * values[at]);
      values[at] = std::max(held, Intrinsic(terms.right, stock + added, terms.strike));
    }
  }
  return values[0];
}

// Without volatility the stock follows its forward, the dividends' drops included: the best of
// exercising at each step of the finer lattice, discounted.
double Deterministic(const OptionTerms& terms, const Market& market) {
  const double escrowed = std::max(EscrowedSpot(market, terms.years), 0.0);
  const std::vector<CashDividend> paid = PaidBy(market, terms.years);
  double best = 0;
  for (int i = 0; i <= kFineSteps; ++i) {
    const double t = terms.years * i / kFineSteps;
    const double stock = escrowed * std::exp((market.rate - market.yield) * t) +
                         ToCome(paid, market.rate, t);
    best = std::max(best, std::exp(-market.rate * t) * Intrinsic(terms.right, stock, terms.strike));
  }
  return best;
}

}  // namespace

double NormalCdf(double x) {
  return 0.5 * std::erfc(-x / std::sqrt(2.0));
}

double EscrowedSpot(const Market& market, double years) {
  return market.spot - ToCome(PaidBy(market, years), market.rate, 0);
}

double EuropeanPrice(const OptionTerms& terms, const Market& market, double volatility) {
  return Closed(terms.right, EscrowedSpot(market, terms.years), terms.strike, terms.years,
                market.rate, market.yield, volatility);
}

double AmericanPrice(const OptionTerms& terms, const Market& market, double volatility) {
  const double now = Intrinsic(terms.right, market.spot, terms.strike);
  const double european = EuropeanPrice(terms, market, volatility);
  if (terms.years <= 0) return now;
  if (!(volatility * std::sqrt(terms.years) > 1e-9) || EscrowedSpot(market, terms.years) <= 0 ||
      terms.strike <= 0) {
    return std::max({now, european, Deterministic(terms, market)});
  }
  const double fine = Lattice(terms, market, volatility, kFineSteps);
  const double coarse = Lattice(terms, market, volatility, kCoarseSteps);
  return std::max({2 * fine - coarse, european, now});
}

double ChanceAbove(const Market& market, double years, double volatility, double price) {
  if (price <= 0) return 1;
  const double forward =
      std::max(EscrowedSpot(market, years), 0.0) * std::exp((market.rate - market.yield) * years);
  const double spread = volatility * std::sqrt(std::max(years, 0.0));
  if (!(spread > 0) || forward <= 0) return forward > price ? 1 : 0;
  return NormalCdf((std::log(forward / price) - spread * spread / 2) / spread);
}

double MeanAbove(const Market& market, double years, double volatility, double price) {
  const double forward =
      std::max(EscrowedSpot(market, years), 0.0) * std::exp((market.rate - market.yield) * years);
  if (price <= 0) return forward;
  const double spread = volatility * std::sqrt(std::max(years, 0.0));
  if (!(spread > 0) || forward <= 0) return forward > price ? forward : 0;
  return forward * NormalCdf((std::log(forward / price) + spread * spread / 2) / spread);
}

}  // namespace ksv
