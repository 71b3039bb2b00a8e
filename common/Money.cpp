#include "common/Money.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ksv {
namespace {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

constexpr Int128 kMinUnits = std::numeric_limits<int64_t>::min();
constexpr Int128 kMaxUnits = std::numeric_limits<int64_t>::max();

CheckedMoney FromWide(Int128 units) {
  if (units < kMinUnits || units > kMaxUnits) return CheckedMoney::Failed(Fault::kOutOfRange);
  return Money::FromUnits(static_cast<int64_t>(units));
}

// magnitude / 2^shift, halves to even.
UInt128 ShiftRightHalfEven(UInt128 magnitude, int shift) {
  if (shift >= 127) return 0;  // magnitude < 2^68, so nothing reaches one half
  const UInt128 one = 1;
  const UInt128 quotient = magnitude >> shift;
  const UInt128 remainder = magnitude & ((one << shift) - 1);
  const UInt128 half = one << (shift - 1);
  if (remainder > half || (remainder == half && (quotient & 1) != 0)) return quotient + 1;
  return quotient;
}

// numerator / divisor for a positive divisor, halves to even.
Int128 DivideHalfEven(Int128 numerator, Int128 divisor) {
  const bool negative = numerator < 0;
  const UInt128 magnitude = negative ? -static_cast<UInt128>(numerator)  // wraps, defined
                                     : static_cast<UInt128>(numerator);
  const UInt128 d = static_cast<UInt128>(divisor);
  UInt128 quotient = magnitude / d;
  const UInt128 twiceRemainder = (magnitude % d) * 2;
  if (twiceRemainder > d || (twiceRemainder == d && (quotient & 1) != 0)) ++quotient;
  const Int128 result = static_cast<Int128>(quotient);
  return negative ? -result : result;
}

}  // namespace

std::string Money::PlainText() const {
  const bool negative = units_ < 0;
  // Through unsigned so that the most negative amount has a magnitude too.
  const uint64_t magnitude =
      negative ? 0 - static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_);
  std::string text = negative ? "-" : "";
  text += std::to_string(magnitude / kScale);
  uint64_t fraction = magnitude % kScale;
  if (fraction == 0) return text;
  std::string decimals = std::to_string(fraction + kScale).substr(1);  // leading zeros kept
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return text + "." + decimals;
}

CheckedMoney M(double x) {
  // From 2^50 (about 1.1e15) on, x is outside the range; below it the exact product fits.
  if (!std::isfinite(x) || std::fabs(x) >= 0x1p50) return CheckedMoney::Failed(Fault::kOutOfRange);
  if (x == 0) return Money{};
  // x = mantissa * 2^exponent exactly, so x * 10000 is rounded from its exact value and not
  // from a product that double arithmetic has already rounded.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(x), &exponent);
  const auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, DBL_MANT_DIG));
  // exponent <= 50 here, so the mantissa always has bits below the point to round away.
  const UInt128 scaled = static_cast<UInt128>(mantissa) * Money::kScale;
  const auto units = static_cast<Int128>(ShiftRightHalfEven(scaled, DBL_MANT_DIG - exponent));
  return FromWide(x < 0 ? -units : units);
}

CheckedMoney M(CheckedDouble x) {
  if (!x.ok()) return CheckedMoney::Failed(x.fault());
  return M(x.value());
}

CheckedDouble Dbl(CheckedMoney a) {
  if (!a.ok()) return CheckedDouble::Failed(a.fault());
  return static_cast<double>(a.value().Units()) / static_cast<double>(Money::kScale);
}

CheckedMoney operator+(CheckedMoney a, CheckedMoney b) {
  if (Fault fault = FirstFault(a, b); fault != Fault::kNone) return CheckedMoney::Failed(fault);
  int64_t sum = 0;
  if (__builtin_add_overflow(a.value().Units(), b.value().Units(), &sum)) {
    return CheckedMoney::Failed(Fault::kOutOfRange);
  }
  return Money::FromUnits(sum);
}

CheckedMoney operator-(CheckedMoney a, CheckedMoney b) {
  if (Fault fault = FirstFault(a, b); fault != Fault::kNone) return CheckedMoney::Failed(fault);
  int64_t difference = 0;
  if (__builtin_sub_overflow(a.value().Units(), b.value().Units(), &difference)) {
    return CheckedMoney::Failed(Fault::kOutOfRange);
  }
  return Money::FromUnits(difference);
}

CheckedMoney operator*(int64_t k, CheckedMoney a) {
  if (!a.ok()) return a;
  int64_t product = 0;
  if (__builtin_mul_overflow(k, a.value().Units(), &product)) {
    return CheckedMoney::Failed(Fault::kOutOfRange);
  }
  return Money::FromUnits(product);
}

CheckedMoney operator*(CheckedMoney a, CheckedMoney b) {
  if (Fault fault = FirstFault(a, b); fault != Fault::kNone) return CheckedMoney::Failed(fault);
  // Two int64 factors always fit in 128 bits.
  const Int128 product = static_cast<Int128>(a.value().Units()) * b.value().Units();
  return FromWide(DivideHalfEven(product, Money::kScale));
}

CheckedDouble operator*(CheckedDouble a, double b) {
  if (!a.ok()) return a;
  return a.value() * b;
}

CheckedSingle ToSingle(CheckedDouble x) {
  if (!x.ok()) return CheckedSingle::Failed(x.fault());
  // Converting a double outside the range of float is undefined, so refuse it first.
  if (!(std::fabs(x.value()) <= FLT_MAX)) return CheckedSingle::Failed(Fault::kOutOfRange);
  return static_cast<float>(x.value());
}

CheckedSingle Percent(CheckedMoney numerator, CheckedMoney divisor) {
  if (Fault fault = FirstFault(numerator, divisor); fault != Fault::kNone) {
    return CheckedSingle::Failed(fault);
  }
  if (divisor.value().IsZero()) {
    return CheckedSingle::Failed(numerator.value().IsZero() ? Fault::kZeroByZero
                                                            : Fault::kDivideByZero);
  }
  return ToSingle(Dbl(numerator).value() / Dbl(divisor).value() * 100);
}

}  // namespace ksv
