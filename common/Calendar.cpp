#include "common/Calendar.h"

#include <cstdint>

namespace ksv {
namespace {

// Day 0, 30 December 1899, counted from 1 March of year 0 of the proleptic calendar.
constexpr int64_t kEpochFromMarch0 = 693899;
constexpr int64_t kDaysPerEra = 146097;  // 400 years

int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1 March of year 0. Counting years from March puts the leap day last, which keeps
// the month lengths a fixed pattern.
int64_t DaysFromMarch0(int64_t year, int month, int day) {
  const int64_t y = month <= 2 ? year - 1 : year;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yearOfEra = y - era * 400;
  const int64_t monthFromMarch = month > 2 ? month - 3 : month + 9;
  const int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * kDaysPerEra + dayOfEra;
}

}  // namespace

bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsValidDate(CivilDate date) {
  return date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

DayNumber DayNumberFromDate(CivilDate date) {
  return static_cast<DayNumber>(DaysFromMarch0(date.year, date.month, date.day) - kEpochFromMarch0);
}

CivilDate DateFromDayNumber(DayNumber day) {
  const int64_t days = day + kEpochFromMarch0;
  const int64_t era = FloorDiv(days, kDaysPerEra);
  const int64_t dayOfEra = days - era * kDaysPerEra;
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  date.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  date.year = static_cast<int>(yearOfEra + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

int Weekday(DayNumber day) {
  // Day 0 was a Saturday.
  const int64_t fromSunday = (static_cast<int64_t>(day) + 6) % 7;
  return static_cast<int>(fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

}  // namespace ksv
