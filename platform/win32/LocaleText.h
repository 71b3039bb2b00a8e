#pragma once
// Reading the texts in which Windows hands out regional settings. Portable, so that the rules
// are tested anywhere.

#include <string_view>
#include <vector>

#include "common/Locale.h"

namespace ksv::platform {

// LOCALE_SGROUPING: "3;0" gives {3}, "3;2;0" gives {3, 2}, "0" or "" gives {}. Windows lets a
// list without the closing 0 stop grouping after its last size; NumberLocale repeats the last
// size instead, which no shipped locale tells apart.
std::vector<int> ParseGrouping(std::string_view grouping);

// The order of day, month and year in a LOCALE_SSHORTDATE pattern such as "M/d/yyyy" or
// "dd.MM.yyyy"; quoted literal text is skipped. A pattern that names no day or month keeps
// month/day/year.
DateOrder DateOrderFromPattern(std::string_view pattern);

// The years that a short date of 1 January 2000 adds to 2000: the first run of four digits in
// it, less 2000, when that is between 1 and 999 ("1/1/2543" gives 543); otherwise 0.
int EraYearOffset(std::string_view shortDateOf2000);

}  // namespace ksv::platform
