#pragma once
// The volatility at which the lattice gives an option the price that was paid or received:
// Brent's bracketing method between volatilities of 0.01 % and 500 %, over which the
// lattice's price only rises, first on a rough lattice to find where to look, then on the
// lattice itself in a narrow bracket about that. A price below the least the option can be
// worth, or above the most, has no volatility; the answer then says which bound it passed,
// never NaN.

#include <cstdint>

#include "pricing/OptionPricing.h"

namespace ksv {

struct ImpliedVolatility {
  enum class Outcome : uint8_t {
    kFound,
    kBelowFloor,    // cheaper than the option is worth at the lowest volatility
    kAboveCeiling,  // dearer than it is worth at the highest volatility
  } outcome = Outcome::kFound;
  double volatility = 0;  // kFound: a year, as a fraction
  double bound = 0;       // otherwise: the floor or the ceiling passed
};

inline constexpr double kLowestVolatility = 0.0001;
inline constexpr double kHighestVolatility = 5.0;

ImpliedVolatility SolveImpliedVolatility(const OptionTerms& terms, const Market& market,
                                         double price);

}  // namespace ksv
