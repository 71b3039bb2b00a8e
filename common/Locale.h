#pragma once
// What the calculator needs to know of the user's regional settings. The platform fills it
// in (platform/), so that everything that formats or reads numbers and dates stays portable.

#include <array>
#include <string>
#include <vector>

namespace ksv {

struct NumberLocale {
  std::string decimalPoint = ".";
  std::string groupSeparator = ",";
  // Sizes of the digit groups from the decimal point leftwards; the last size repeats.
  // {3} groups in thousands, {3, 2} as in India. An empty list means no grouping.
  std::vector<int> grouping = {3};
};

enum class DateOrder { kMonthDayYear, kDayMonthYear, kYearMonthDay };

struct DateLocale {
  std::array<std::string, 12> monthNames = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  std::array<std::string, 12> abbreviatedMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  DateOrder shortDateOrder = DateOrder::kMonthDayYear;
  std::string dateSeparator = "/";
  // A two-digit year yy reads as the year ending in yy that lies in the hundred years ending
  // with this one (Windows' "two-digit year max").
  int twoDigitYearMax = 2029;
  // What the locale's own short date adds to the year when its calendar counts from another
  // era: 543 where Windows writes Thai Buddhist years. 0 for a Gregorian short date.
  int shortDateYearOffset = 0;
};

struct Locale {
  NumberLocale number;
  DateLocale date;
};

// English (United States): what the tests and the scenario runner assume.
Locale EnglishUnitedStates();

}  // namespace ksv
