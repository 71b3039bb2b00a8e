// LeadingNumber against a reader of its own: the number is matched by a separate scanner and
// converted by the C library (strtod, itself correctly rounded), so both sides must give the
// very same double, zero's sign included.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/LeadingNumber.h"
#include "fuzz/Require.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;

bool Ignored(char c) {
  return c == ' ' || c == '\t' || c == '\n';
}
bool Decimal(char c) {
  return c >= '0' && c <= '9';
}
bool Hexadecimal(char c) {
  return Decimal(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool Octal(char c) {
  return c >= '0' && c <= '7';
}
bool Is(char c, char upper) {
  return c == upper || c == upper - 'A' + 'a';
}

double Strtod(const std::string& text) {
  errno = 0;
  return std::strtod(text.c_str(), nullptr);
}

// The octal digits' value as a hexadecimal text, through a multi-word integer (little-endian
// 32-bit words): value = value * 8 + digit.
std::string OctalToHex(std::string_view digits) {
  std::vector<uint32_t> words{0};
  for (const char c : digits) {
    uint64_t carry = static_cast<uint64_t>(c - '0');
    for (uint32_t& word : words) {
      const uint64_t next = (static_cast<uint64_t>(word) << 3) | carry;
      word = static_cast<uint32_t>(next);
      carry = next >> 32;
    }
    if (carry != 0) words.push_back(static_cast<uint32_t>(carry));
  }
  std::string hex;
  for (auto word = words.rbegin(); word != words.rend(); ++word) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08x", static_cast<unsigned>(*word));
    hex += buffer;
  }
  return hex;
}

double Model(std::string_view typed) {
  std::string text;
  for (const char c : typed) {
    if (!Ignored(c)) text += c;
  }
  const size_t n = text.size();
  if (n >= 2 && text[0] == '&' && (Is(text[1], 'H') || Is(text[1], 'O'))) {
    const bool hex = Is(text[1], 'H');
    size_t end = 2;
    while (end < n && (hex ? Hexadecimal(text[end]) : Octal(text[end]))) ++end;
    if (end == 2) return 0;
    const std::string digits = text.substr(2, end - 2);
    return Strtod("0x" + (hex ? digits : OctalToHex(digits)));
  }

  // sign? digits* ('.' digits*)? with a digit somewhere, then (E|D) sign? digits+ if present.
  size_t at = 0;
  if (at < n && (text[at] == '+' || text[at] == '-')) ++at;
  size_t digitCount = 0;
  while (at < n && Decimal(text[at])) ++at, ++digitCount;
  if (at < n && text[at] == '.') {
    ++at;
    while (at < n && Decimal(text[at])) ++at, ++digitCount;
  }
  if (digitCount == 0) return 0;
  std::string matched = text.substr(0, at);
  if (at < n && (Is(text[at], 'E') || Is(text[at], 'D'))) {
    size_t exponentEnd = at + 1;
    if (exponentEnd < n && (text[exponentEnd] == '+' || text[exponentEnd] == '-')) ++exponentEnd;
    const size_t firstDigit = exponentEnd;
    while (exponentEnd < n && Decimal(text[exponentEnd])) ++exponentEnd;
    if (exponentEnd > firstDigit) matched += 'e' + text.substr(at + 1, exponentEnd - at - 1);
  }
  return Strtod(matched) + 0.0;  // no negative zero
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double read = ksv::LeadingNumber(text);
  const double expected = Model(text);
  Require(read == expected && std::signbit(read) == std::signbit(expected), [&] {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, " read %.17g (%a), expected %.17g (%a)", read, read,
                  expected, expected);
    return Shown(text) + buffer;
  });
  return 0;
}
