// Number formats. For amounts the whole text is predicted from the pattern's parts and exact
// integer arithmetic (halves away from zero, the locale's point and grouping). For floating
// values the text must have the pattern's shape and its digits must be printf's %.*f of the
// value, an exact half taken away from zero. PlainNumber must match printf's %.15G (%.7G for a
// single), shortened, an exact half taken away from zero as well.

#include <fuzzer/FuzzedDataProvider.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "common/Locale.h"
#include "common/Money.h"
#include "common/NumberFormat.h"
#include "fuzz/Require.h"

namespace {

using ksv::Money;
using ksv::NumberLocale;
using ksv::fuzz::Require;
using ksv::fuzz::Shown;

__extension__ typedef __int128 Int128;

struct PatternParts {
  std::string prefix;
  std::string suffix;
  std::string text;
  int minInteger = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
  bool hasPlaces = true;
};

// Literals that cannot be taken for digit places, for a point joining them or, ahead of
// everything, for the minus sign.
std::string Literal(FuzzedDataProvider& input) {
  std::string text;
  for (const char c : input.ConsumeRandomLengthString(6)) {
    if (c != '0' && c != '#' && c != '.' && c != '-') text += c;
  }
  return text;
}

PatternParts MakePattern(FuzzedDataProvider& input) {
  PatternParts parts;
  parts.prefix = Literal(input);
  parts.suffix = Literal(input);
  const int integerPlaces = input.ConsumeIntegralInRange(0, 24);
  const bool point = input.ConsumeBool();
  const int decimalPlaces = point ? input.ConsumeIntegralInRange(0, 24) : 0;
  const int comma = integerPlaces >= 2 && input.ConsumeBool()
                        ? input.ConsumeIntegralInRange(1, integerPlaces - 1)
                        : -1;
  std::string places;
  for (int i = 0; i < integerPlaces; ++i) {
    if (i == comma) places += ',';
    const bool zero = input.ConsumeBool();
    places += zero ? '0' : '#';
    parts.minInteger += zero ? 1 : 0;
  }
  if (point) places += '.';
  for (int i = 0; i < decimalPlaces; ++i) {
    const bool zero = input.ConsumeBool();
    places += zero ? '0' : '#';
    parts.minDecimals += zero ? 1 : 0;
    ++parts.maxDecimals;
  }
  parts.grouped = comma > 0;
  parts.hasPlaces = integerPlaces + decimalPlaces > 0;
  if (!parts.hasPlaces) {
    // No digit places: the whole pattern is a literal, the whole number follows it.
    parts.prefix += places + parts.suffix;
    parts.suffix.clear();
    parts.minInteger = 1;
  }
  parts.text = parts.hasPlaces ? parts.prefix + places + parts.suffix : parts.prefix;
  return parts;
}

NumberLocale MakeLocale(FuzzedDataProvider& input) {
  static const char* const kPoints[] = {".", ",", "\xC2\xB7", "::"};
  static const char* const kSeparators[] = {",", ".", " ", "'", "\xC2\xA0", ""};
  NumberLocale locale;
  locale.decimalPoint = input.PickValueInArray(kPoints);
  locale.groupSeparator = input.PickValueInArray(kSeparators);
  locale.grouping.clear();
  const int sizes = input.ConsumeIntegralInRange(0, 3);
  for (int i = 0; i < sizes; ++i) locale.grouping.push_back(input.ConsumeIntegralInRange(-1, 5));
  return locale;
}

// Group lengths are laid out from the right first, then the text is assembled from the left.
std::string ModelGroup(const std::string& digits, const NumberLocale& locale) {
  if (locale.grouping.empty()) return digits;
  std::vector<size_t> lengths;
  size_t left = digits.size();
  for (size_t i = 0; left > 0; ++i) {
    const int size = i < locale.grouping.size() ? locale.grouping[i] : locale.grouping.back();
    const size_t take = size <= 0 ? left : std::min(left, static_cast<size_t>(size));
    lengths.push_back(take);
    left -= take;
  }
  std::string grouped;
  size_t at = 0;
  for (auto length = lengths.rbegin(); length != lengths.rend(); ++length) {
    if (at > 0) grouped += locale.groupSeparator;
    grouped += digits.substr(at, *length);
    at += *length;
  }
  return grouped;
}

std::string Digits(Int128 value) {
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value > 0);
  return text;
}

// Integer digits (no leading zeros, "" for zero) and decimals of |units| / 10^4 rounded to
// the pattern's decimals, halves away from zero, trailing zeros cut down to its minimum.
void ModelDigits(int64_t units, const PatternParts& pattern, std::string& integer,
                 std::string& decimals) {
  const Int128 magnitude = units < 0 ? -static_cast<Int128>(units) : static_cast<Int128>(units);
  const int wanted = pattern.maxDecimals;
  Int128 whole = 0;
  if (wanted >= 4) {
    whole = magnitude / 10000;
    decimals = Digits(magnitude % 10000 + 10000).substr(1) + std::string(wanted - 4, '0');
  } else {
    Int128 scale = 1;
    for (int i = wanted; i < 4; ++i) scale *= 10;
    Int128 rounded = magnitude / scale;
    if (2 * (magnitude % scale) >= scale) ++rounded;
    Int128 unit = 1;
    for (int i = 0; i < wanted; ++i) unit *= 10;
    whole = rounded / unit;
    decimals = wanted == 0 ? "" : Digits(rounded % unit + unit).substr(1);
  }
  integer = whole == 0 ? "" : Digits(whole);
  while (decimals.size() > static_cast<size_t>(pattern.minDecimals) && decimals.back() == '0') {
    decimals.pop_back();
  }
}

void CheckAmount(FuzzedDataProvider& input) {
  const PatternParts pattern = MakePattern(input);
  const NumberLocale locale = MakeLocale(input);
  const int64_t units = input.ConsumeIntegral<int64_t>();
  std::string integer;
  std::string decimals;
  ModelDigits(units, pattern, integer, decimals);
  const bool nonZero = !integer.empty() || decimals.find_first_not_of('0') != std::string::npos;
  if (integer.size() < static_cast<size_t>(pattern.minInteger)) {
    integer.insert(0, static_cast<size_t>(pattern.minInteger) - integer.size(), '0');
  }
  std::string expected = units < 0 && nonZero ? "-" : "";
  expected += pattern.prefix;
  expected += pattern.grouped ? ModelGroup(integer, locale) : integer;
  if (!decimals.empty()) expected += locale.decimalPoint + decimals;
  expected += pattern.suffix;

  const std::string text = ksv::FormatNumber(Money::FromUnits(units), pattern.text, locale);
  Require(text == expected, [&] {
    return std::to_string(units) + " units with " + Shown(pattern.text) + " point " +
           Shown(locale.decimalPoint) + " separator " + Shown(locale.groupSeparator) + " gives " +
           Shown(text) + ", expected " + Shown(expected);
  });
}

// Whether the exact digits of a non-negative value, as printf's %.<precision><conversion>
// writes them, stop after the one at `at` (the first printed digit is 0), and that one is a 5:
// an exact half, which printf takes to the even neighbour.
bool IsExactHalf(double magnitude, char conversion, size_t at) {
  std::vector<char> buffer(1500);
  const char format[] = {'%', '.', '1', '1', '0', '0', conversion, '\0'};
  std::snprintf(buffer.data(), buffer.size(), format, magnitude);
  std::string digits(buffer.data());
  const size_t e = digits.find('e');
  if (e != std::string::npos) digits.resize(e);
  std::erase(digits, '.');
  return at < digits.size() && digits[at] == '5' &&
         digits.find_first_not_of('0', at + 1) == std::string::npos;
}

// The magnitude to hand printf so that an exact half rounds away from zero.
template <class Floating>
double AwayFromHalf(Floating magnitude, bool half) {
  return half ? std::nextafter(magnitude, std::numeric_limits<Floating>::infinity()) : magnitude;
}

// Digits with neither leading zeros nor trailing decimal zeros, to compare two texts.
std::string Trimmed(std::string integer, std::string decimals) {
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return integer + "." + decimals;
}

template <class Floating>
void CheckFloating(FuzzedDataProvider& input) {
  const PatternParts pattern = MakePattern(input);
  NumberLocale locale = MakeLocale(input);
  // The point must be told apart from the grouping mark to read the digits back.
  if (locale.groupSeparator == locale.decimalPoint) locale.groupSeparator = " ";
  const Floating value = input.ConsumeFloatingPoint<Floating>();
  if (!std::isfinite(value)) return;
  const std::string text = ksv::FormatNumber(value, pattern.text, locale);
  const auto fail = [&](const char* why) {
    return [&, why] {
      char shown[64];
      std::snprintf(shown, sizeof shown, "%.17g", static_cast<double>(value));
      return std::string(why) + ": " + shown + " with " + Shown(pattern.text) + " gives " +
             Shown(text);
    };
  };

  std::string_view rest = text;
  const bool minus = rest.starts_with('-');
  if (minus) rest.remove_prefix(1);
  Require(rest.starts_with(pattern.prefix) && rest.ends_with(pattern.suffix) &&
              rest.size() >= pattern.prefix.size() + pattern.suffix.size(),
          fail("literals"));
  rest.remove_prefix(pattern.prefix.size());
  rest.remove_suffix(pattern.suffix.size());
  const size_t point = rest.find(locale.decimalPoint);
  const std::string grouped(rest.substr(0, point));
  const std::string decimals = point == std::string_view::npos
                                   ? ""
                                   : std::string(rest.substr(point + locale.decimalPoint.size()));
  Require(point == std::string_view::npos || !decimals.empty(), fail("a point without decimals"));
  std::string integer;
  if (pattern.grouped && !locale.grouping.empty() && !locale.groupSeparator.empty()) {
    for (size_t at = 0; at < grouped.size();) {
      if (grouped.compare(at, locale.groupSeparator.size(), locale.groupSeparator) == 0) {
        at += locale.groupSeparator.size();
      } else {
        integer += grouped[at++];
      }
    }
  } else {
    integer = grouped;
  }
  const auto allDigits = [](const std::string& s) {
    return s.find_first_not_of("0123456789") == std::string::npos;
  };
  Require(allDigits(integer) && allDigits(decimals), fail("not digits"));
  Require((pattern.grouped ? ModelGroup(integer, locale) : integer) == grouped, fail("grouping"));
  Require(integer.size() >= static_cast<size_t>(pattern.minInteger) &&
              (integer.size() == static_cast<size_t>(pattern.minInteger) || integer[0] != '0'),
          fail("integer digits"));
  Require(
      decimals.size() >= static_cast<size_t>(pattern.minDecimals) &&
          decimals.size() <= static_cast<size_t>(pattern.maxDecimals) &&
          (decimals.size() == static_cast<size_t>(pattern.minDecimals) || decimals.back() != '0'),
      fail("decimals"));
  const bool nonZero = (integer + decimals).find_first_not_of('0') != std::string::npos;
  Require(minus == (value < 0 && nonZero), fail("sign"));

  const Floating magnitude = std::fabs(value);
  std::vector<char> buffer(1500);
  const size_t integerDigits = static_cast<size_t>(
      std::snprintf(buffer.data(), buffer.size(), "%.0f", std::floor(magnitude)));
  const bool half =
      IsExactHalf(magnitude, 'f', integerDigits + static_cast<size_t>(pattern.maxDecimals));
  std::snprintf(buffer.data(), buffer.size(), "%.*f", pattern.maxDecimals,
                AwayFromHalf(magnitude, half));
  const std::string expected(buffer.data());
  const size_t expectedPoint = expected.find('.');
  Require(Trimmed(integer, decimals) ==
              Trimmed(expected.substr(0, expectedPoint),
                      expectedPoint == std::string::npos ? "" : expected.substr(expectedPoint + 1)),
          fail("not the value rounded once"));
}

void CheckPlain(FuzzedDataProvider& input) {
  const bool single = input.ConsumeBool();
  std::string text;
  char buffer[64];
  double value = 0;
  if (single) {
    const float f = input.ConsumeFloatingPoint<float>();
    value = f;
    text = ksv::PlainNumber(f);
    const float magnitude = std::fabs(f);
    std::snprintf(buffer, sizeof buffer, "%.7G",
                  AwayFromHalf(magnitude, std::isfinite(f) && IsExactHalf(magnitude, 'e', 7)));
  } else {
    value = input.ConsumeFloatingPoint<double>();
    text = ksv::PlainNumber(value);
    const double magnitude = std::fabs(value);
    std::snprintf(buffer, sizeof buffer, "%.15G",
                  AwayFromHalf(magnitude, std::isfinite(value) && IsExactHalf(magnitude, 'e', 15)));
  }
  std::string expected = buffer;
  if (expected.starts_with("0.")) expected.erase(0, 1);
  if (std::isnan(value)) expected = "NAN";
  expected.insert(0, value < 0 ? "-" : " ");
  Require(text == expected, [&] {
    std::snprintf(buffer, sizeof buffer, "%a", value);
    return std::string(buffer) + (single ? " (single)" : "") + " gives " + Shown(text) +
           ", expected " + Shown(expected);
  });
}

// Any pattern and any locale: no crash, and an amount and its negation differ only by the
// minus sign ahead of everything (none when the shown digits are all zero).
void CheckAnyPattern(FuzzedDataProvider& input) {
  NumberLocale locale;
  locale.decimalPoint = input.ConsumeRandomLengthString(4);
  locale.groupSeparator = input.ConsumeRandomLengthString(4);
  locale.grouping.clear();
  const int sizes = input.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < sizes; ++i) locale.grouping.push_back(input.ConsumeIntegral<int8_t>());
  const int64_t units =
      input.ConsumeIntegralInRange<int64_t>(0, std::numeric_limits<int64_t>::max());
  const double value = input.ConsumeFloatingPoint<double>();
  const float single = input.ConsumeFloatingPoint<float>();
  const std::string pattern = input.ConsumeRemainingBytesAsString();
  const std::string positive = ksv::FormatNumber(Money::FromUnits(units), pattern, locale);
  const std::string negative = ksv::FormatNumber(Money::FromUnits(-units), pattern, locale);
  Require(negative == positive || negative == "-" + positive, [&] {
    return Shown(pattern) + ": " + std::to_string(units) + " gives " + Shown(positive) +
           " but its negation " + Shown(negative);
  });
  ksv::FormatNumber(value, pattern, locale);
  ksv::FormatNumber(single, pattern, locale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
      CheckAmount(input);
      break;
    case 1:
      CheckFloating<double>(input);
      break;
    case 2:
      CheckFloating<float>(input);
      break;
    case 3:
      CheckPlain(input);
      break;
    default:
      CheckAnyPattern(input);
      break;
  }
  return 0;
}
