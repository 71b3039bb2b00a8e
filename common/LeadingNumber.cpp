#include "common/LeadingNumber.h"

#include <charconv>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

namespace ksv {
namespace {

bool IsSkipped(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool IsOctalDigit(char c) {
  return c >= '0' && c <= '7';
}
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string WithoutSkipped(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!IsSkipped(c)) kept += c;
  }
  return kept;
}

// Moves pos past the digits accepted by isDigit and returns them.
template <class Pred>
std::string_view TakeWhile(std::string_view text, size_t& pos, Pred isDigit) {
  const size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return text.substr(start, pos - start);
}

// std::from_chars leaves the value alone when it is out of range, for overflow and underflow
// alike; the decimal's order of magnitude tells them apart.
double Convert(std::string_view digits, int order, bool negative, std::chars_format format) {
  double value = 0;
  const auto [ptr, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, format);
  if (ec == std::errc::result_out_of_range) {
    value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc{}) {
    value = 0;
  }
  // Adding +0 turns a negative zero into a plain zero.
  return (negative ? -value : value) + 0.0;
}

// Roughly log10 of the value: only its sign is used, to tell overflow from underflow.
int DecimalOrder(std::string_view integer, std::string_view fraction, long long exponent) {
  const size_t firstSignificant = integer.find_first_not_of('0');
  long long order = 0;
  if (firstSignificant != std::string_view::npos) {
    order = static_cast<long long>(integer.size() - firstSignificant);
  } else {
    const size_t inFraction = fraction.find_first_not_of('0');
    order = inFraction == std::string_view::npos ? 0 : -static_cast<long long>(inFraction);
  }
  order += exponent;
  return order > 0 ? 1 : (order < 0 ? -1 : 0);
}

// The exponent's value, saturated far beyond anything a double can use.
long long ExponentValue(std::string_view digits, bool negative) {
  constexpr long long kLimit = 1'000'000'000;
  long long value = 0;
  for (char c : digits) value = value < kLimit ? value * 10 + (c - '0') : kLimit;
  return negative ? -value : value;
}

// Appends an exponent such as "E-3" or "D2" at pos to number and returns its value. An
// exponent without digits ("1E", "1E+") is not part of the number.
long long AppendExponent(std::string_view text, size_t pos, std::string& number) {
  if (pos >= text.size() || (Upper(text[pos]) != 'E' && Upper(text[pos]) != 'D')) return 0;
  ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::string_view digits = TakeWhile(text, pos, IsDigit);
  if (digits.empty()) return 0;
  number += negative ? "e-" : "e";
  number += digits;
  return ExponentValue(digits, negative);
}

double ReadDecimal(std::string_view text) {
  size_t pos = 0;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  const std::string_view integer = TakeWhile(text, pos, IsDigit);
  std::string_view fraction;
  if (pos < text.size() && text[pos] == '.') fraction = TakeWhile(text, ++pos, IsDigit);
  if (integer.empty() && fraction.empty()) return 0;

  std::string number = integer.empty() ? "0" : std::string(integer);
  if (!fraction.empty()) {
    number += '.';
    number += fraction;
  }
  const long long exponent = AppendExponent(text, pos, number);
  return Convert(number, DecimalOrder(integer, fraction, exponent), negative,
                 std::chars_format::general);
}

// Octal digits regrouped into hexadecimal ones, so that one exact conversion serves both.
std::string OctalAsHex(std::string_view octal) {
  std::string bits;
  for (char c : octal) {
    const int digit = c - '0';
    for (int bit = 2; bit >= 0; --bit) bits += ((digit >> bit) & 1) ? '1' : '0';
  }
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string hex;
  for (size_t i = 0; i < bits.size(); i += 4) {
    int nibble = 0;
    for (size_t j = i; j < i + 4; ++j) nibble = nibble * 2 + (bits[j] - '0');
    hex += "0123456789ABCDEF"[nibble];
  }
  return hex;
}

double ReadRadix(std::string_view text) {
  size_t pos = 2;  // past "&H" or "&O"
  const bool hex = Upper(text[1]) == 'H';
  const std::string_view digits = TakeWhile(text, pos, hex ? IsHexDigit : IsOctalDigit);
  if (digits.empty()) return 0;
  const std::string hexDigits = hex ? std::string(digits) : OctalAsHex(digits);
  return Convert(hexDigits, 1, false, std::chars_format::hex);
}

}  // namespace

double LeadingNumber(std::string_view text) {
  const std::string kept = WithoutSkipped(text);
  if (kept.size() >= 2 && kept[0] == '&' && (Upper(kept[1]) == 'H' || Upper(kept[1]) == 'O')) {
    return ReadRadix(kept);
  }
  return ReadDecimal(kept);
}

}  // namespace ksv
