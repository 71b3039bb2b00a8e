#pragma once
// LeadingNumber: the number at the front of a typed text. Blanks, tabs and line feeds are
// skipped wherever they stand; then an optional sign, digits, at most one period (whatever the
// locale) and an optional exponent (E or D, optional sign, digits). "&H" and "&O" start a
// hexadecimal or octal whole number. The first character that cannot continue the number ends
// it; no number in front reads 0. A number beyond the range of a double reads as an infinity
// of its sign, so that the caller can reject it.

#include <string_view>

namespace ksv {

double LeadingNumber(std::string_view text);

}  // namespace ksv
