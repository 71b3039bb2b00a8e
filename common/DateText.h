#pragma once
// Reading and writing the texts of the date boxes.

#include <optional>
#include <string>
#include <string_view>

#include "common/Calendar.h"
#include "common/Locale.h"

namespace ksv {

// Reads the date part of a text; a time of day after it is ignored. Accepted: a month name
// (full or abbreviated, any case, as the locale spells it, periods and digits included: "Jan",
// "janv.", "12月") with the day and year around it ("Jan 16, 1998", "16 January 1998"),
// the numeric short date in the locale's order with "/", "-", "." or the locale's separator,
// blanks after it allowed and a closing period after a period ("1/16/1998", "1/16/98",
// "2026. 12. 20."), and ISO "1998-01-16". Years are Gregorian, as the box texts are written,
// but for the numeric date of a locale whose short date counts another era (see
// DateLocale::shortDateYearOffset). Two-digit years follow DateLocale::twoDigitYearMax.
// Empty or unreadable
// texts, and dates that do not exist, give nothing.
std::optional<DayNumber> ParseDateText(std::string_view text, const DateLocale& locale);

// "mmm d, yyyy" (Today) and "mmm dd, yyyy" (the pickers), with the locale's abbreviated
// month names.
std::string FormatDateShortDay(CivilDate date, const DateLocale& locale);
std::string FormatDateTwoDigitDay(CivilDate date, const DateLocale& locale);

}  // namespace ksv
