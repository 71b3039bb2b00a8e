#include "common/ExchangeCalendar.h"

#include <array>

namespace ksv {
namespace {

DayNumber Day(int year, int month, int day) {
  return DayNumberFromDate({year, month, day});
}

// The n-th given weekday of a month, n from 1.
DayNumber NthWeekday(int year, int month, int weekday, int n) {
  const DayNumber first = Day(year, month, 1);
  return first + (weekday - Weekday(first) + 7) % 7 + 7 * (n - 1);
}

DayNumber LastWeekday(int year, int month, int weekday) {
  const DayNumber last = Day(year, month, DaysInMonth(year, month));
  return last - (Weekday(last) - weekday + 7) % 7;
}

// Easter Sunday of the Gregorian calendar (the anonymous algorithm of 1876).
DayNumber EasterSunday(int year) {
  const int a = year % 19;
  const int b = year / 100;
  const int c = year % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int month = (h + l - 7 * m + 114) / 31;
  const int day = (h + l - 7 * m + 114) % 31 + 1;
  return Day(year, month, day);
}

// A holiday of fixed date that falls on a Sunday is kept the Monday after, on a Saturday the
// Friday before; none is kept for a New Year's Day on a Saturday, whose Friday ends the year
// before.
std::optional<DayNumber> Observed(DayNumber day, bool yearStart) {
  switch (Weekday(day)) {
    case kSunday:
      return day + 1;
    case kSaturday:
      if (yearStart) return std::nullopt;
      return day - 1;
    default:
      return day;
  }
}

struct Holiday {
  std::optional<DayNumber> day;
  std::string_view name;
};

std::array<Holiday, 10> HolidaysOf(int year) {
  auto fixed = [year](int month, int day) { return Observed(Day(year, month, day), false); };
  return {{
      {Observed(Day(year, 1, 1), true), "New Year's Day"},
      {year >= 1998 ? std::optional(NthWeekday(year, 1, kMonday, 3)) : std::nullopt,
       "Martin Luther King, Jr. Day"},
      {NthWeekday(year, 2, kMonday, 3), "Washington's Birthday"},
      {EasterSunday(year) - 2, "Good Friday"},
      {LastWeekday(year, 5, kMonday), "Memorial Day"},
      {year >= 2022 ? fixed(6, 19) : std::nullopt, "Juneteenth"},
      {fixed(7, 4), "Independence Day"},
      {NthWeekday(year, 9, kMonday, 1), "Labor Day"},
      {NthWeekday(year, 11, kThursday, 4), "Thanksgiving Day"},
      {fixed(12, 25), "Christmas Day"},
  }};
}

struct Closure {
  CivilDate first;
  int days;  // weekdays in a row
  std::string_view occasion;
};

// The exchange's announcements of each, gathered in its published calendars.
constexpr Closure kClosures[] = {
    {{1994, 4, 27}, 1, "mourning for President Nixon"},
    {{2001, 9, 11}, 4, "the September 11 attacks"},
    {{2004, 6, 11}, 1, "mourning for President Reagan"},
    {{2007, 1, 2}, 1, "mourning for President Ford"},
    {{2012, 10, 29}, 2, "Hurricane Sandy"},
    {{2018, 12, 5}, 1, "mourning for President G. H. W. Bush"},
    {{2025, 1, 9}, 1, "mourning for President Carter"},
};

bool IsWeekend(DayNumber day) {
  const int weekday = Weekday(day);
  return weekday == kSaturday || weekday == kSunday;
}

}  // namespace

std::optional<std::string_view> ExchangeClosure(DayNumber day) {
  if (IsWeekend(day)) return std::nullopt;
  for (const Closure& closure : kClosures) {
    const DayNumber first = DayNumberFromDate(closure.first);
    if (day >= first && day < first + closure.days) return closure.occasion;
  }
  for (const Holiday& holiday : HolidaysOf(DateFromDayNumber(day).year)) {
    if (holiday.day == day) return holiday.name;
  }
  return std::nullopt;
}

bool IsTradingDay(DayNumber day) {
  return !IsWeekend(day) && !ExchangeClosure(day);
}

DayNumber PreviousTradingDay(DayNumber day) {
  DayNumber before = day - 1;
  while (!IsTradingDay(before)) --before;
  return before;
}

ListedExpiration ListedExpirationOf(int year, int month) {
  ListedExpiration expiration;
  expiration.thirdFriday = NthWeekday(year, month, kFriday, 3);
  expiration.closure = ExchangeClosure(expiration.thirdFriday);
  expiration.day =
      expiration.closure ? PreviousTradingDay(expiration.thirdFriday) : expiration.thirdFriday;
  return expiration;
}

}  // namespace ksv
