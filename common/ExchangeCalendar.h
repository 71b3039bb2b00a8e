#pragma once
// The New York Stock Exchange's trading days: Monday to Friday but its holidays, worked out by
// their rules, and the days it closed unannounced since 1990. The rules are those in force
// since 1998 (Martin Luther King, Jr. Day) and 2022 (Juneteenth); earlier years get today's
// rules less those two, and no closure before 1990 is known here. For days of the years 1 to
// 9999, as DayNumberFromDate gives them.

#include <optional>
#include <string_view>

#include "common/Calendar.h"

namespace ksv {

// Why the exchange is closed on a weekday (the holiday, or the occasion of a closure); nullopt
// on a day it trades and on a Saturday or Sunday.
std::optional<std::string_view> ExchangeClosure(DayNumber day);

bool IsTradingDay(DayNumber day);

// The last trading day before `day`.
DayNumber PreviousTradingDay(DayNumber day);

// When the listed options of a month expire: the third Friday, or, where the exchange is
// closed that day, the trading day before it.
struct ListedExpiration {
  DayNumber day = 0;
  DayNumber thirdFriday = 0;
  std::optional<std::string_view> closure;  // why it is not the third Friday
};
ListedExpiration ListedExpirationOf(int year, int month);

}  // namespace ksv
