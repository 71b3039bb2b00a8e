#include <gtest/gtest.h>

#include "common/Calendar.h"

namespace ksv {
namespace {

struct DayCase {
  CivilDate date;
  DayNumber day;
  int weekday;
};

TEST(CalendarTest, CountsDaysFromTheEndOf1899) {
  // 1 March 1900 is day 61: 1900 had no 29 February.
  const DayCase cases[] = {
      {{1899, 12, 30}, 0, 7},      {{1899, 12, 31}, 1, 1},    {{1899, 12, 29}, -1, 6},
      {{1900, 1, 1}, 2, 2},        {{1900, 3, 1}, 61, 5},     {{1970, 1, 1}, 25569, 5},
      {{1998, 1, 16}, 35811, 6},   {{2000, 2, 29}, 36585, 3}, {{2009, 1, 16}, 39829, 6},
      {{1600, 2, 29}, -109512, 3}, {{1, 1, 1}, -693593, 2},   {{9999, 12, 31}, 2958465, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DayNumberFromDate(c.date), c.day) << c.date.year << "-" << c.date.month;
    EXPECT_EQ(DateFromDayNumber(c.day), c.date) << c.day;
    EXPECT_EQ(Weekday(c.day), c.weekday) << c.day;
  }
}

// Walks every day from year 1 to 9999 and checks that each follows its predecessor.
TEST(CalendarTest, DaysFollowOneAnotherThroughTheYears) {
  CivilDate previous = DateFromDayNumber(-693594);
  EXPECT_EQ(previous, (CivilDate{0, 12, 31}));
  for (DayNumber day = -693593; day <= 2958465; ++day) {
    const CivilDate date = DateFromDayNumber(day);
    const bool nextDay =
        date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
    const bool nextMonth =
        date.day == 1 && previous.day == DaysInMonth(previous.year, previous.month) &&
        ((date.year == previous.year && date.month == previous.month + 1) ||
         (date.year == previous.year + 1 && date.month == 1 && previous.month == 12));
    ASSERT_TRUE(nextDay || nextMonth) << day;
    ASSERT_EQ(DayNumberFromDate(date), day);
    ASSERT_EQ(Weekday(day), (Weekday(day - 1) % 7) + 1);
    previous = date;
  }
}

TEST(CalendarTest, KnowsLeapYearsAndMonthLengths) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_EQ(DaysInMonth(2000, 2), 29);
  EXPECT_EQ(DaysInMonth(1900, 2), 28);
  EXPECT_EQ(DaysInMonth(1998, 4), 30);
  EXPECT_EQ(DaysInMonth(1998, 12), 31);
  EXPECT_EQ(DaysInMonth(1998, 0), 0);
  EXPECT_EQ(DaysInMonth(1998, 13), 0);
}

TEST(CalendarTest, ValidatesDates) {
  const CivilDate valid[] = {{1998, 1, 31}, {2000, 2, 29}, {1998, 12, 31}, {1, 1, 1}};
  const CivilDate invalid[] = {{1998, 2, 29}, {1998, 4, 31}, {1998, 13, 1}, {1998, 0, 1},
                               {1998, 1, 0},  {1998, 1, -1}, {1998, 1, 32}};
  for (const auto& date : valid) EXPECT_TRUE(IsValidDate(date)) << date.month << "/" << date.day;
  for (const auto& date : invalid) EXPECT_FALSE(IsValidDate(date)) << date.month << "/" << date.day;
}

}  // namespace
}  // namespace ksv
