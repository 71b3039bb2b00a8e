#pragma once
// Day numbers: whole days counted from 30 December 1899 (day 0), later dates larger. The
// proleptic Gregorian calendar is used throughout.

#include <cstdint>

namespace ksv {

using DayNumber = int32_t;

struct CivilDate {
  int year = 1899;
  int month = 12;  // 1 to 12
  int day = 30;    // 1 to DaysInMonth
  friend constexpr bool operator==(CivilDate, CivilDate) = default;
};

// A moment on the user's clock, to the second.
struct LocalTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(CivilDate date);

// For a valid date; years 1 to 9999 always fit in a DayNumber.
DayNumber DayNumberFromDate(CivilDate date);
CivilDate DateFromDayNumber(DayNumber day);

// 1 for Sunday to 7 for Saturday.
int Weekday(DayNumber day);
inline constexpr int kSunday = 1;
inline constexpr int kMonday = 2;
inline constexpr int kThursday = 5;
inline constexpr int kFriday = 6;
inline constexpr int kSaturday = 7;

}  // namespace ksv
