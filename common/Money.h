#pragma once
// Money: a signed 64-bit count of ten-thousandths. Sums, differences and products with whole
// numbers are exact; the product of two amounts and the conversion from a floating value are
// rounded to the nearest ten-thousandth, halves to even. Anything that would leave the range
// comes back as a failed Checked value instead of wrapping.

#include <cstdint>
#include <string>

#include "common/Checked.h"

namespace ksv {

class Money {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Money() = default;
  static constexpr Money FromUnits(int64_t units) {
    Money m;
    m.units_ = units;
    return m;
  }

  constexpr int64_t Units() const { return units_; }
  constexpr bool IsZero() const { return units_ == 0; }
  friend constexpr auto operator<=>(Money, Money) = default;

  // Decimal notation: period, no grouping, "-" when negative, a "0" ahead of the point below
  // one, only the significant decimals: 0, 9.99, 0.75, -3.
  std::string PlainText() const;

 private:
  int64_t units_ = 0;
};

using CheckedMoney = Checked<Money>;
using CheckedDouble = Checked<double>;
using CheckedSingle = Checked<float>;

// M(x): x rounded to the nearest ten-thousandth, halves to even. NaN, infinities and values
// beyond the range fail with kOutOfRange.
CheckedMoney M(double x);
CheckedMoney M(CheckedDouble x);

// Dbl(a): the amount as a double.
CheckedDouble Dbl(CheckedMoney a);

CheckedMoney operator+(CheckedMoney a, CheckedMoney b);
CheckedMoney operator-(CheckedMoney a, CheckedMoney b);
// k·a, exact.
CheckedMoney operator*(int64_t k, CheckedMoney a);
// a ⊗ b: the product of two amounts, rounded to the nearest ten-thousandth, halves to even.
CheckedMoney operator*(CheckedMoney a, CheckedMoney b);

// Double arithmetic that carries an earlier failure along.
CheckedDouble operator*(CheckedDouble a, double b);

// A double stored as a single-precision number: rounded to nearest; beyond the range of
// single precision it fails with kOutOfRange.
CheckedSingle ToSingle(CheckedDouble x);

// Dbl(numerator) / Dbl(divisor) × 100, stored as a single. A zero divisor fails with
// kDivideByZero, or kZeroByZero when the numerator is zero too.
CheckedSingle Percent(CheckedMoney numerator, CheckedMoney divisor);

}  // namespace ksv
