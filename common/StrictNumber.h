#pragma once
// StrictNumber: a box that takes a number and nothing else. Blanks around it are fine; the number
// is an optional sign, then digits with at most one decimal point among or after them (a period,
// or the locale's own decimal point), at least one digit; a box in percent takes a "%" after it,
// with or without a blank between. Anything else (letters, a second number, digit grouping, an
// exponent) is no number, where LeadingNumber would read what stands in front.

#include <optional>
#include <string_view>

#include "common/Locale.h"

namespace ksv {

enum class NumberUnit { kPlain, kPercent };

// The number; nullopt when the text is not one. Digits beyond a double's range read as an
// infinity of their sign, so that the caller's range check rejects them.
std::optional<double> StrictNumber(std::string_view text, const NumberLocale& locale,
                                   NumberUnit unit = NumberUnit::kPlain);

}  // namespace ksv
