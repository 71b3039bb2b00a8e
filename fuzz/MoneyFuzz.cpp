// Money's checked arithmetic against 128-bit integers: sums, differences and whole multiples
// are exact or fail exactly when the exact result leaves int64; products of two amounts round
// to the nearest ten-thousandth, halves to even; M(x) rounds the double's exact decimal value
// (as printf writes it out in full) the same way; a failed operand's fault is carried along.

#include <fuzzer/FuzzedDataProvider.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

#include "common/Checked.h"
#include "common/Money.h"
#include "fuzz/Int128Text.h"
#include "fuzz/Require.h"

namespace {

using ksv::CheckedDouble;
using ksv::CheckedMoney;
using ksv::CheckedSingle;
using ksv::Fault;
using ksv::Money;
using ksv::fuzz::Require;

using ksv::fuzz::Int128;
using ksv::fuzz::Text;

constexpr Int128 kLowest = std::numeric_limits<int64_t>::min();
constexpr Int128 kHighest = std::numeric_limits<int64_t>::max();

std::string Describe(const CheckedMoney& m) {
  if (!m.ok()) return "fault " + std::to_string(static_cast<int>(m.fault()));
  return Text(m.value().Units()) + " units";
}

// The expected result of an operation on working operands: the exact value or, outside int64,
// kOutOfRange.
void Expect(const CheckedMoney& got, Int128 exact, const char* operation, int64_t a, int64_t b) {
  const bool fits = exact >= kLowest && exact <= kHighest;
  Require(fits ? got.ok() && got.value().Units() == exact
               : !got.ok() && got.fault() == Fault::kOutOfRange,
          [&] {
            return std::string(operation) + " of " + Text(a) + " and " + Text(b) + " gave " +
                   Describe(got) + ", expected " + (fits ? Text(exact) : "out of range");
          });
}

// Floor division and a remainder in [0, divisor), then halves to the even neighbour.
Int128 NearestEven(Int128 numerator, Int128 divisor) {
  Int128 quotient = numerator / divisor;
  Int128 remainder = numerator % divisor;
  if (remainder < 0) {
    remainder += divisor;
    --quotient;
  }
  if (2 * remainder > divisor || (2 * remainder == divisor && quotient % 2 != 0)) ++quotient;
  return quotient;
}

// x * 10^4 rounded halves to even, from x's exact decimal expansion (a double's fraction has at
// most 1074 decimals); nothing when the result cannot fit int64 or x is not finite.
std::optional<Int128> ModelUnits(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= 1e16) return std::nullopt;
  static char buffer[1200];
  std::snprintf(buffer, sizeof buffer, "%.1100f", std::fabs(x));
  const std::string text = buffer;
  const size_t point = text.find('.');
  Int128 units = 0;
  for (size_t i = 0; i < point; ++i) units = units * 10 + (text[i] - '0');
  for (size_t i = point + 1; i < point + 5; ++i) units = units * 10 + (text[i] - '0');
  const char next = text[point + 5];
  const bool restZero = text.find_first_not_of('0', point + 6) == std::string::npos;
  if (next > '5' || (next == '5' && (!restZero || units % 2 != 0))) ++units;
  if (x < 0) units = -units;
  if (units < kLowest || units > kHighest) return std::nullopt;
  return units;
}

CheckedMoney Operand(FuzzedDataProvider& input, int64_t& units) {
  units = input.ConsumeIntegral<int64_t>();
  // Now and then a failed operand, to see which fault comes out.
  if (input.ConsumeIntegralInRange(0, 7) == 0) {
    return CheckedMoney::Failed(static_cast<Fault>(input.ConsumeIntegralInRange(1, 3)));
  }
  return Money::FromUnits(units);
}

void CheckFaultOrder(const CheckedMoney& a, const CheckedMoney& b, const CheckedMoney& got,
                     const char* operation) {
  const Fault first = !a.ok() ? a.fault() : b.fault();
  Require(!got.ok() && got.fault() == first, [&] {
    return std::string(operation) + " of " + Describe(a) + " and " + Describe(b) + " gave " +
           Describe(got);
  });
}

void CheckPlainText(int64_t units) {
  const std::string text = Money::FromUnits(units).PlainText();
  // Read back as a decimal: "-"? digits ("." digits, the last not 0)?
  size_t at = text.starts_with('-') ? 1 : 0;
  Int128 value = 0;
  const size_t firstDigit = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9')
    value = value * 10 + (text[at++] - '0');
  bool shape = at > firstDigit && (at - firstDigit == 1 || text[firstDigit] != '0');
  int decimals = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && decimals < 4) {
      value = value * 10 + (text[at++] - '0');
      ++decimals;
    }
    shape = shape && decimals > 0 && text.back() != '0';
  }
  for (; decimals < 4; ++decimals) value *= 10;
  if (text.starts_with('-')) value = -value;
  Require(shape && at == text.size() && value == units && (units < 0) == text.starts_with('-'),
          [&] { return Text(units) + " units written as \"" + text + "\""; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  int64_t aUnits = 0;
  int64_t bUnits = 0;
  const CheckedMoney a = Operand(input, aUnits);
  const CheckedMoney b = Operand(input, bUnits);
  const int64_t k = input.ConsumeIntegral<int64_t>();

  if (a.ok() && b.ok()) {
    Expect(a + b, static_cast<Int128>(aUnits) + bUnits, "sum", aUnits, bUnits);
    Expect(a - b, static_cast<Int128>(aUnits) - bUnits, "difference", aUnits, bUnits);
    Expect(k * a, static_cast<Int128>(k) * aUnits, "whole multiple", k, aUnits);
    Expect(a * b, NearestEven(static_cast<Int128>(aUnits) * bUnits, 10000), "product", aUnits,
           bUnits);
  } else {
    CheckFaultOrder(a, b, a + b, "sum");
    CheckFaultOrder(a, b, a - b, "difference");
    CheckFaultOrder(a, b, a * b, "product");
    if (!a.ok()) CheckFaultOrder(a, a, k * a, "whole multiple");
  }
  CheckPlainText(aUnits);

  // Conversion from any double, and back from an amount.
  uint64_t bits = input.ConsumeIntegral<uint64_t>();
  double x = 0;
  static_assert(sizeof bits == sizeof x);
  std::memcpy(&x, &bits, sizeof x);
  const CheckedMoney converted = ksv::M(x);
  const std::optional<Int128> expected = ModelUnits(x);
  Require(expected ? converted.ok() && converted.value().Units() == *expected
                   : !converted.ok() && converted.fault() == Fault::kOutOfRange,
          [&] {
            char shown[64];
            std::snprintf(shown, sizeof shown, "%a", x);
            return std::string("M(") + shown + ") gave " + Describe(converted) + ", expected " +
                   (expected ? Text(*expected) : "out of range");
          });
  if (a.ok()) {
    const CheckedDouble asDouble = ksv::Dbl(a);
    const Int128 magnitude = aUnits < 0 ? -static_cast<Int128>(aUnits) : aUnits;
    // Up to 2^53 the units convert exactly, so Dbl is the correctly rounded quotient, which
    // strtod of the exact decimal gives too; up to 2^52 it is close enough for M to undo.
    if (magnitude <= (Int128{1} << 53)) {
      const std::string decimal = a.value().PlainText();
      Require(asDouble.ok() && asDouble.value() == std::strtod(decimal.c_str(), nullptr),
              [&] { return "Dbl of " + decimal + " is not its nearest double"; });
    }
    if (magnitude <= (Int128{1} << 52)) {
      const CheckedMoney back = ksv::M(asDouble);
      Require(back.ok() && back.value() == a.value(),
              [&] { return "M(Dbl(" + Text(aUnits) + " units)) gave " + Describe(back); });
    }
  } else {
    Require(ksv::Dbl(a).fault() == a.fault() && ksv::M(ksv::Dbl(a)).fault() == a.fault(),
            [] { return std::string("Dbl or M lost a fault"); });
  }

  // ToSingle fails exactly beyond the range of a single; Percent on zero divisors.
  const CheckedSingle single = ksv::ToSingle(x);
  const bool inRange = std::fabs(x) <= FLT_MAX;
  Require(inRange ? single.ok() && (single.value() == static_cast<float>(x) ||
                                    (std::isnan(x) && std::isnan(single.value())))
                  : !single.ok() && single.fault() == Fault::kOutOfRange,
          [&] {
            return std::string("ToSingle of a double ") + (inRange ? "in" : "out of") + " range";
          });
  if (a.ok() && b.ok() && bUnits == 0) {
    const CheckedSingle percent = ksv::Percent(a, b);
    const Fault fault = aUnits == 0 ? Fault::kZeroByZero : Fault::kDivideByZero;
    Require(!percent.ok() && percent.fault() == fault,
            [&] { return "Percent of " + Text(aUnits) + " by zero"; });
  }
  return 0;
}
