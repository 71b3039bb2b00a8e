#include "chart/ImpliedVolatility.h"

#include <cmath>
#include <utility>

namespace ksv {
namespace {

// Close enough: a ten-millionth of volatility, or a billionth of a dollar of price.
constexpr double kVolatilityTolerance = 1e-7;
constexpr double kPriceTolerance = 1e-9;
constexpr int kMostSteps = 100;

struct Bracket {
  double low, atLow, high, atHigh;
};

// Brent's method on f(v) = price(v) - target, with f(low) < 0 < f(high).
template <class F>
double Brent(F f, Bracket b) {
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
    const double tolerance = 2e-16 * std::fabs(x) + kVolatilityTolerance / 2;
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

}  // namespace

ImpliedVolatility SolveImpliedVolatility(const OptionTerms& terms, const Market& market,
                                         double price) {
  auto f = [&](double volatility) { return AmericanPrice(terms, market, volatility) - price; };
  const double floor = AmericanPrice(terms, market, kLowestVolatility);
  if (!(price >= floor)) return {ImpliedVolatility::Outcome::kBelowFloor, 0, floor};
  const double ceiling = AmericanPrice(terms, market, kHighestVolatility);
  if (!(price <= ceiling)) return {ImpliedVolatility::Outcome::kAboveCeiling, 0, ceiling};
  if (price - floor <= kPriceTolerance) {
    return {ImpliedVolatility::Outcome::kFound, kLowestVolatility, 0};
  }
  if (ceiling - price <= kPriceTolerance) {
    return {ImpliedVolatility::Outcome::kFound, kHighestVolatility, 0};
  }
  const double volatility =
      Brent(f, {kLowestVolatility, floor - price, kHighestVolatility, ceiling - price});
  return {ImpliedVolatility::Outcome::kFound, volatility, 0};
}

}  // namespace ksv
