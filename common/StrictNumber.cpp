#include "common/StrictNumber.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

namespace ksv {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The length of the decimal point at the front of text, or 0.
size_t PointAt(std::string_view text, const NumberLocale& locale) {
  if (text.starts_with('.')) return 1;
  const std::string& own = locale.decimalPoint;
  if (!own.empty() && !IsDigit(own.front()) && text.starts_with(own)) return own.size();
  return 0;
}

}  // namespace

std::optional<double> StrictNumber(std::string_view text, const NumberLocale& locale,
                                   NumberUnit unit) {
  text = Trimmed(text);
  if (unit == NumberUnit::kPercent && text.ends_with('%')) {
    text.remove_suffix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  }
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // The digits, with the one point written as a period, for from_chars.
  std::string plain;
  bool point = false;
  bool digit = false;
  bool wholeDigit = false;  // a digit other than 0 ahead of the point
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      digit = true;
      wholeDigit = wholeDigit || (!point && text.front() != '0');
      plain += text.front();
      text.remove_prefix(1);
    } else if (const size_t length = PointAt(text, locale); length > 0 && !point) {
      point = true;
      plain += '.';
      text.remove_prefix(length);
    } else {
      return std::nullopt;
    }
  }
  if (!digit) return std::nullopt;
  double value = 0;
  const auto [end, error] =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  if (error == std::errc::result_out_of_range) {
    // Too many digits ahead of the point overflow; a fraction too small to hold underflows.
    value = wholeDigit ? std::numeric_limits<double>::infinity() : 0;
  } else if (error != std::errc() || end != plain.data() + plain.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

}  // namespace ksv
