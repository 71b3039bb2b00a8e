#pragma once
// Number formats written as patterns: "0" a digit always shown, "#" a digit shown only when
// significant, "." the decimal point, a "," between digit places asks for digit grouping
// throughout the integer part, anything else is a literal. A negative value gets its minus
// sign ahead of everything, literals included. The decimal point and grouping mark are the
// locale's. Every format rounds the value's exact binary value once, halves away from zero.

#include <string>
#include <string_view>

#include "common/Locale.h"
#include "common/Money.h"

namespace ksv {

std::string FormatNumber(Money value, std::string_view pattern, const NumberLocale& locale);
std::string FormatNumber(float value, std::string_view pattern, const NumberLocale& locale);
std::string FormatNumber(double value, std::string_view pattern, const NumberLocale& locale);

// The plain-number form: the shortest general decimal form (15 significant digits for a
// double, 7 for a single, an exponent such as 1E+16 beyond them), a period as decimal point,
// no digit ahead of the point below one, one blank ahead when not negative: " 100", " 2.5",
// " .5", "-3".
std::string PlainNumber(double value);
std::string PlainNumber(float value);

}  // namespace ksv
