// StrictNumber against a matcher of its own: the text is cut by a separate scanner and
// converted by the C library (strtod, itself correctly rounded), so both sides must agree on
// whether it is a number and on the very same double, zero's sign included. The first byte
// chooses the locale's decimal point and whether the box is in percent.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/StrictNumber.h"
#include "fuzz/Require.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;

constexpr const char* kPoints[] = {".", ",", "\xD9\xAB"};  // the last is U+066B

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool Decimal(char c) {
  return c >= '0' && c <= '9';
}

std::optional<double> Model(std::string_view text, std::string_view point, bool percent) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && Blank(text[begin])) ++begin;
  while (end > begin && Blank(text[end - 1])) --end;
  if (percent && end > begin && text[end - 1] == '%') {
    --end;
    while (end > begin && Blank(text[end - 1])) --end;
  }
  std::string plain;
  size_t at = begin;
  bool negative = false;
  if (at < end && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  bool digits = false;
  bool seenPoint = false;
  while (at < end) {
    if (Decimal(text[at])) {
      digits = true;
      plain += text[at++];
    } else if (!seenPoint && text.substr(at, 1) == ".") {
      seenPoint = true;
      plain += '.';
      ++at;
    } else if (!seenPoint && text.substr(at, point.size()) == point) {
      seenPoint = true;
      plain += '.';
      at += point.size();
    } else {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  // Past the largest double an infinity, below the smallest a zero, as strtod gives them.
  const double value = std::strtod(plain.c_str(), nullptr);
  return negative ? -value : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string_view point = kPoints[data[0] % 3];
  const bool percent = (data[0] / 3) % 2 == 1;
  ksv::NumberLocale locale;
  locale.decimalPoint = std::string(point);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::optional<double> read = ksv::StrictNumber(
      text, locale, percent ? ksv::NumberUnit::kPercent : ksv::NumberUnit::kPlain);
  const std::optional<double> expected = Model(text, point, percent);
  Require(read.has_value() == expected.has_value() &&
              (!read || (*read == *expected && std::signbit(*read) == std::signbit(*expected))),
          [&] {
            char buffer[160];
            std::snprintf(buffer, sizeof buffer,
                          " point %s percent %d: read %s%.17g, expected %s%.17g",
                          Shown(point).c_str(), percent, read ? "" : "none ", read.value_or(0),
                          expected ? "" : "none ", expected.value_or(0));
            return Shown(text) + buffer;
          });
  return 0;
}
