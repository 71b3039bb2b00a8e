#include "common/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace ksv {
namespace {

// What a pattern asks for. Literals ahead of the first digit place and after the last one are
// kept as they are; within the digit places only '0', '#', the first '.' and ',' count.
struct Pattern {
  std::string prefix;
  std::string suffix;
  int minInteger = 0;
  int minDecimals = 0;
  int maxDecimals = 0;
  bool grouped = false;
};

bool IsPlaceholder(char c) {
  return c == '0' || c == '#';
}

int CountOf(std::string_view text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

bool HasGroupingComma(std::string_view integerPart) {
  for (size_t i = 0; i < integerPart.size(); ++i) {
    if (integerPart[i] != ',') continue;
    const auto before = integerPart.substr(0, i);
    const auto after = integerPart.substr(i + 1);
    if (std::any_of(before.begin(), before.end(), IsPlaceholder) &&
        std::any_of(after.begin(), after.end(), IsPlaceholder)) {
      return true;
    }
  }
  return false;
}

Pattern ParsePattern(std::string_view text) {
  Pattern pattern;
  size_t first = text.find_first_of("0#");
  if (first == std::string_view::npos) {
    // No digit places at all: show the whole number after the literals.
    pattern.prefix = std::string(text);
    pattern.minInteger = 1;
    return pattern;
  }
  size_t last = text.find_last_of("0#");
  // A point just outside the digit places still belongs to them: ".00" and "0.".
  if (text.substr(first, last - first + 1).find('.') == std::string_view::npos) {
    if (first > 0 && text[first - 1] == '.') {
      --first;
    } else if (last + 1 < text.size() && text[last + 1] == '.') {
      ++last;
    }
  }
  pattern.prefix = std::string(text.substr(0, first));
  pattern.suffix = std::string(text.substr(last + 1));
  const std::string_view places = text.substr(first, last - first + 1);
  const size_t point = places.find('.');
  const std::string_view integerPart = places.substr(0, point);
  const std::string_view decimalPart =
      point == std::string_view::npos ? std::string_view{} : places.substr(point + 1);
  pattern.minInteger = CountOf(integerPart, '0');
  pattern.minDecimals = CountOf(decimalPart, '0');
  pattern.maxDecimals = pattern.minDecimals + CountOf(decimalPart, '#');
  pattern.grouped = HasGroupingComma(integerPart);
  return pattern;
}

// An exact decimal: the digits ahead of the point and after it.
struct Decimal {
  bool negative = false;
  std::string integer;
  std::string fraction;
};

Decimal FromMoney(Money value) {
  const int64_t units = value.Units();
  const uint64_t magnitude =
      units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  const uint64_t scale = Money::kScale;
  return {units < 0, std::to_string(magnitude / scale),
          std::to_string(magnitude % scale + scale).substr(1)};
}

// A floating value exactly, as std::to_chars writes it in fixed notation with every decimal a
// binary fraction has: so that rounding to a pattern rounds the value itself, once, and never
// a shorter decimal that only reads back as it (a single of 113813.046875 shows 113813.05 as
// its shortest text, which would round up to 113813.1).
template <class Floating>
Decimal ExactDecimal(Floating value) {
  int exponent = 0;
  std::frexp(value, &exponent);
  const int fractionDigits = std::max(0, std::numeric_limits<Floating>::digits - exponent);
  // The integer part has at most max_exponent10 + 1 digits; a sign and the point besides.
  std::string buffer(
      static_cast<size_t>(fractionDigits) + std::numeric_limits<Floating>::max_exponent10 + 4,
      '\0');
  char* const first = buffer.data();
  const auto result =
      std::to_chars(first, first + buffer.size(), value, std::chars_format::fixed, fractionDigits);
  std::string_view text(first, static_cast<size_t>(result.ptr - first));
  Decimal decimal;
  decimal.negative = text.starts_with('-');
  if (decimal.negative) text.remove_prefix(1);
  const size_t point = text.find('.');
  decimal.integer = std::string(text.substr(0, point));
  if (point != std::string_view::npos) decimal.fraction = std::string(text.substr(point + 1));
  return decimal;
}

// Rounds a string of decimal digits to its first `keep`, halves away from zero; true when the
// carry ran through every digit and one more leads them.
bool RoundDigits(std::string& digits, size_t keep) {
  if (digits.size() <= keep) return false;
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return false;
  size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) {
    ++digits[i - 1];
    return false;
  }
  digits.insert(digits.begin(), '1');
  return true;
}

// A value's first significant digits d.ddd and its power of ten, rounded from its exact value.
struct Scientific {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

template <class Floating>
Scientific ToScientific(Floating value, int significantDigits) {
  const Decimal exact = ExactDecimal(value);
  std::string digits = exact.integer + exact.fraction;
  const size_t lead = std::min(digits.find_first_not_of('0'), digits.size());
  Scientific scientific;
  scientific.negative = exact.negative;
  if (lead == digits.size()) {
    scientific.digits.assign(static_cast<size_t>(significantDigits), '0');
    return scientific;
  }
  scientific.exponent = static_cast<int>(exact.integer.size()) - static_cast<int>(lead) - 1;
  digits.erase(0, lead);
  if (RoundDigits(digits, static_cast<size_t>(significantDigits))) {
    digits.pop_back();
    ++scientific.exponent;
  }
  digits.resize(static_cast<size_t>(significantDigits), '0');
  scientific.digits = std::move(digits);
  return scientific;
}

// The digits placed around the decimal point, with zeros where the exponent asks for them.
Decimal Place(const Scientific& scientific) {
  Decimal decimal;
  decimal.negative = scientific.negative;
  const std::string& digits = scientific.digits;
  const long long point = 1LL + scientific.exponent;
  if (point <= 0) {
    decimal.integer.assign(1, '0');
    decimal.fraction = std::string(static_cast<size_t>(-point), '0') + digits;
  } else if (static_cast<size_t>(point) >= digits.size()) {
    decimal.integer = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
  } else {
    decimal.integer = digits.substr(0, static_cast<size_t>(point));
    decimal.fraction = digits.substr(static_cast<size_t>(point));
  }
  return decimal;
}

// Halves away from zero, on an exact decimal.
void RoundTo(Decimal& decimal, int decimals) {
  const auto count = static_cast<size_t>(decimals);
  if (decimal.fraction.size() <= count) {
    decimal.fraction.append(count - decimal.fraction.size(), '0');
    return;
  }
  std::string digits = decimal.integer + decimal.fraction;
  RoundDigits(digits, decimal.integer.size() + count);
  decimal.integer = digits.substr(0, digits.size() - count);
  decimal.fraction = digits.substr(digits.size() - count);
}

bool IsZero(const Decimal& decimal) {
  auto isZeroDigit = [](char c) { return c == '0'; };
  return std::all_of(decimal.integer.begin(), decimal.integer.end(), isZeroDigit) &&
         std::all_of(decimal.fraction.begin(), decimal.fraction.end(), isZeroDigit);
}

// Group sizes run from the point leftwards and the last one repeats; a size of zero or less
// leaves the remaining digits in one group.
std::string Group(const std::string& digits, const NumberLocale& locale) {
  if (locale.grouping.empty()) return digits;
  std::vector<std::string> groups;
  size_t end = digits.size();
  for (size_t index = 0; end > 0; ++index) {
    const int size = locale.grouping[std::min(index, locale.grouping.size() - 1)];
    const size_t start =
        size <= 0 || static_cast<size_t>(size) >= end ? 0 : end - static_cast<size_t>(size);
    groups.push_back(digits.substr(start, end - start));
    end = start;
  }
  std::string grouped;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    if (!grouped.empty()) grouped += locale.groupSeparator;
    grouped += *group;
  }
  return grouped;
}

std::string Render(Decimal decimal, const Pattern& pattern, const NumberLocale& locale) {
  RoundTo(decimal, pattern.maxDecimals);
  const auto minDecimals = static_cast<size_t>(pattern.minDecimals);
  while (decimal.fraction.size() > minDecimals && decimal.fraction.back() == '0') {
    decimal.fraction.pop_back();
  }
  std::string integer = decimal.integer;
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
  const auto minInteger = static_cast<size_t>(pattern.minInteger);
  if (integer.size() < minInteger) integer.insert(0, minInteger - integer.size(), '0');

  // A value that rounds to zero shows no minus sign.
  std::string text = decimal.negative && !IsZero(decimal) ? "-" : "";
  text += pattern.prefix;
  text += pattern.grouped ? Group(integer, locale) : integer;
  if (!decimal.fraction.empty()) text += locale.decimalPoint + decimal.fraction;
  text += pattern.suffix;
  return text;
}

template <class Floating>
std::string FormatFloating(Floating value, std::string_view pattern, const NumberLocale& locale) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  return Render(ExactDecimal(value), ParsePattern(pattern), locale);
}

// The general form of printf's %.<digits>G, shortened: no trailing zeros, nothing ahead of
// the point below one. For a non-negative magnitude.
template <class Floating>
std::string General(Floating magnitude, int digits) {
  const Scientific scientific = ToScientific(magnitude, digits);
  const int exponent = scientific.exponent;
  const bool fixed = exponent >= -4 && exponent < digits;
  Decimal decimal;
  if (fixed) {
    decimal = Place(scientific);
    if (decimal.integer == "0") decimal.integer.clear();
  } else {
    decimal.integer = scientific.digits.substr(0, 1);
    decimal.fraction = scientific.digits.substr(1);
  }
  decimal.fraction.erase(decimal.fraction.find_last_not_of('0') + 1);
  std::string general = decimal.integer.empty() && decimal.fraction.empty() ? "0" : decimal.integer;
  if (!decimal.fraction.empty()) general += '.' + decimal.fraction;
  if (fixed) return general;
  const std::string exponentDigits = std::to_string(std::abs(exponent));
  general += exponent < 0 ? "E-" : "E+";
  if (exponentDigits.size() < 2) general += '0';
  return general + exponentDigits;
}

template <class Floating>
std::string Plain(Floating value, int digits) {
  if (std::isnan(value)) return " NAN";
  const bool negative = value < 0;
  const Floating magnitude = std::fabs(value);
  const std::string text = std::isinf(magnitude) ? "INF" : General(magnitude, digits);
  return (negative ? "-" : " ") + text;
}

}  // namespace

std::string FormatNumber(Money value, std::string_view pattern, const NumberLocale& locale) {
  return Render(FromMoney(value), ParsePattern(pattern), locale);
}

std::string FormatNumber(float value, std::string_view pattern, const NumberLocale& locale) {
  return FormatFloating(value, pattern, locale);
}

std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale) {
  return FormatFloating(value, pattern, locale);
}

std::string PlainNumber(double value) {
  return Plain(value, 15);
}

std::string PlainNumber(float value) {
  return Plain(value, 7);
}

}  // namespace ksv
