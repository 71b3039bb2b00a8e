#include "pricing/ImpliedVolatility.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ksv {
namespace {

// Close enough: a ten-millionth of volatility, or a billionth of a dollar of price.
constexpr double kVolatilityTolerance = 1e-7;
constexpr double kPriceTolerance = 1e-9;
constexpr int kMostSteps = 100;
// The rough lattice that finds where to look, how close it finds the volatility, and the first
// half-width of the bracket about its answer, which widens fourfold until it holds the price.
constexpr int kRoughSteps = 50;
constexpr double kRoughTolerance = 1e-5;
constexpr double kFirstReach = 0.002;

struct Bracket {
  double low, atLow, high, atHigh;
};

// Brent's method on f(v) = price(v) - target, with f(low) < 0 < f(high).
template <class F>
double Brent(F f, Bracket b, double within) {
  double a = b.low, fa = b.atLow, c = b.high, fc = b.atHigh;
  double x = c, fx = fc, d = c - a, e = d;
  for (int step = 0; step < kMostSteps; ++step) {
    if ((fx > 0) == (fc > 0)) {
      c = a;
      fc = fa;
      d = e = x - a;
    }
    if (std::fabs(fc) < std::fabs(fx)) {
      a = x, fa = fx;
      x = c, fx = fc;
      c = a, fc = fa;
    }
    const double tolerance = 2e-16 * std::fabs(x) + within / 2;
    const double half = (c - x) / 2;
    if (std::fabs(half) <= tolerance || std::fabs(fx) <= kPriceTolerance) return x;
    if (std::fabs(e) >= tolerance && std::fabs(fa) > std::fabs(fx)) {
      // Secant, or inverse quadratic interpolation through the last three.
      double p, q;
      const double s = fx / fa;
      if (a == c) {
        p = 2 * half * s;
        q = 1 - s;
      } else {
        const double r = fx / fc, t = fa / fc;
        p = s * (2 * half * t * (t - r) - (x - a) * (r - 1));
        q = (t - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      if (2 * p < std::min(3 * half * q - std::fabs(tolerance * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = half;
      }
    } else {
      d = e = half;
    }
    a = x, fa = fx;
    x += std::fabs(d) > tolerance ? d : (half > 0 ? tolerance : -tolerance);
    fx = f(x);
  }
  return x;
}

// Where the rough lattice puts the volatility: the bound of the range it passes, if it does.
double RoughVolatility(const OptionTerms& terms, const Market& market, double price) {
  auto f = [&](double volatility) {
    return AmericanPrice(terms, market, volatility, kRoughSteps) - price;
  };
  const double atLowest = f(kLowestVolatility);
  if (!(atLowest < 0)) return kLowestVolatility;
  const double atHighest = f(kHighestVolatility);
  if (!(atHighest > 0)) return kHighestVolatility;
  return Brent(f, {kLowestVolatility, atLowest, kHighestVolatility, atHighest}, kRoughTolerance);
}

// From `from`, the nearest volatility towards `bound` at which the price passes `price` on
// the side `below` says, widening fourfold each time, or `bound` itself.
struct Reach {
  double volatility, price;
};
template <class F>
Reach ReachPast(F at, double from, double bound, double price, bool below) {
  double reach = kFirstReach;
  for (;;) {
    const double volatility =
        below ? std::max(bound, from - reach) : std::min(bound, from + reach);
    const double atVolatility = at(volatility);
    if (volatility == bound || (below ? atVolatility <= price : atVolatility >= price)) {
      return {volatility, atVolatility};
    }
    reach *= 4;
  }
}

}  // namespace

ImpliedVolatility SolveImpliedVolatility(const OptionTerms& terms, const Market& market,
                                         double price) {
  auto at = [&](double volatility) { return AmericanPrice(terms, market, volatility); };
  // The rough lattice's answer is near the fine one's, so a narrow bracket about it holds the
  // price after a step or two, and Brent's method closes it in a few more.
  const double rough = RoughVolatility(terms, market, price);
  const Reach low = ReachPast(at, rough, kLowestVolatility, price, true);
  if (!(price >= low.price)) return {ImpliedVolatility::Outcome::kBelowFloor, 0, low.price};
  const Reach high = ReachPast(at, rough, kHighestVolatility, price, false);
  if (!(price <= high.price)) return {ImpliedVolatility::Outcome::kAboveCeiling, 0, high.price};
  if (price - low.price <= kPriceTolerance) {
    return {ImpliedVolatility::Outcome::kFound, low.volatility, 0};
  }
  if (high.price - price <= kPriceTolerance) {
    return {ImpliedVolatility::Outcome::kFound, high.volatility, 0};
  }
  auto f = [&](double volatility) { return at(volatility) - price; };
  const double volatility = Brent(
      f, {low.volatility, low.price - price, high.volatility, high.price - price},
      kVolatilityTolerance);
  return {ImpliedVolatility::Outcome::kFound, volatility, 0};
}

}  // namespace ksv
