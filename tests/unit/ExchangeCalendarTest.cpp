#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "common/ExchangeCalendar.h"

namespace ksv {
namespace {

DayNumber Day(int year, int month, int day) {
  return DayNumberFromDate({year, month, day});
}

struct ClosedYear {
  int year;
  std::vector<int> days;  // month * 100 + day of each weekday the exchange was closed
};

// The weekdays the New York Stock Exchange did not trade, 1990 to 2028:
// - Jan 1, 1990 to Jan 13, 2023: the weekdays missing from the exchange's sessions in the
//   market-calendar dataset of the exchange_calendars project (github.com/gerrymanoim/
//   exchange_calendars, tests/resources/xnys.csv, commit 5dfce66a1f5b).
// - 2023 and 2024: "NYSE Group Announces 2022, 2023 and 2024 Holiday and Early Closings
//   Calendar" (Business Wire, Dec 27, 2021).
// - 2025 to 2027: "NYSE Group Announces 2025, 2026 and 2027 Holiday and Early Closings
//   Calendar" (Nov 8, 2024), and the closing of Jan 9, 2025 for the national day of mourning
//   for President Carter (the exchange's statement, reported by the Associated Press).
// - 2028: "NYSE Group Announces 2026, 2027 and 2028 Holiday and Early Closings Calendar"
//   (Dec 23, 2025), which keeps no New Year's Day for Saturday, Jan 1, 2028.
const std::vector<ClosedYear> kPublished = {
    {1990, {101, 219, 413, 528, 704, 903, 1122, 1225}},
    {1991, {101, 218, 329, 527, 704, 902, 1128, 1225}},
    {1992, {101, 217, 417, 525, 703, 907, 1126, 1225}},
    {1993, {101, 215, 409, 531, 705, 906, 1125, 1224}},
    {1994, {221, 401, 427, 530, 704, 905, 1124, 1226}},
    {1995, {102, 220, 414, 529, 704, 904, 1123, 1225}},
    {1996, {101, 219, 405, 527, 704, 902, 1128, 1225}},
    {1997, {101, 217, 328, 526, 704, 901, 1127, 1225}},
    {1998, {101, 119, 216, 410, 525, 703, 907, 1126, 1225}},
    {1999, {101, 118, 215, 402, 531, 705, 906, 1125, 1224}},
    {2000, {117, 221, 421, 529, 704, 904, 1123, 1225}},
    {2001, {101, 115, 219, 413, 528, 704, 903, 911, 912, 913, 914, 1122, 1225}},
    {2002, {101, 121, 218, 329, 527, 704, 902, 1128, 1225}},
    {2003, {101, 120, 217, 418, 526, 704, 901, 1127, 1225}},
    {2004, {101, 119, 216, 409, 531, 611, 705, 906, 1125, 1224}},
    {2005, {117, 221, 325, 530, 704, 905, 1124, 1226}},
    {2006, {102, 116, 220, 414, 529, 704, 904, 1123, 1225}},
    {2007, {101, 102, 115, 219, 406, 528, 704, 903, 1122, 1225}},
    {2008, {101, 121, 218, 321, 526, 704, 901, 1127, 1225}},
    {2009, {101, 119, 216, 410, 525, 703, 907, 1126, 1225}},
    {2010, {101, 118, 215, 402, 531, 705, 906, 1125, 1224}},
    {2011, {117, 221, 422, 530, 704, 905, 1124, 1226}},
    {2012, {102, 116, 220, 406, 528, 704, 903, 1029, 1030, 1122, 1225}},
    {2013, {101, 121, 218, 329, 527, 704, 902, 1128, 1225}},
    {2014, {101, 120, 217, 418, 526, 704, 901, 1127, 1225}},
    {2015, {101, 119, 216, 403, 525, 703, 907, 1126, 1225}},
    {2016, {101, 118, 215, 325, 530, 704, 905, 1124, 1226}},
    {2017, {102, 116, 220, 414, 529, 704, 904, 1123, 1225}},
    {2018, {101, 115, 219, 330, 528, 704, 903, 1122, 1205, 1225}},
    {2019, {101, 121, 218, 419, 527, 704, 902, 1128, 1225}},
    {2020, {101, 120, 217, 410, 525, 703, 907, 1126, 1225}},
    {2021, {101, 118, 215, 402, 531, 705, 906, 1125, 1224}},
    {2022, {117, 221, 415, 530, 620, 704, 905, 1124, 1226}},
    {2023, {102, 116, 220, 407, 529, 619, 704, 904, 1123, 1225}},
    {2024, {101, 115, 219, 329, 527, 619, 704, 902, 1128, 1225}},
    {2025, {101, 109, 120, 217, 418, 526, 619, 704, 901, 1127, 1225}},
    {2026, {101, 119, 216, 403, 525, 619, 703, 907, 1126, 1225}},
    {2027, {101, 118, 215, 326, 531, 618, 705, 906, 1125, 1224}},
    {2028, {117, 221, 414, 529, 619, 704, 904, 1123, 1225}},
};

TEST(ExchangeCalendarTest, ClosesOnEveryPublishedDayFrom1990To2028AndNoOther) {
  std::set<DayNumber> closed;
  for (const ClosedYear& year : kPublished) {
    for (int day : year.days) closed.insert(Day(year.year, day / 100, day % 100));
  }
  for (DayNumber day = Day(1990, 1, 1); day <= Day(2028, 12, 31); ++day) {
    const int weekday = Weekday(day);
    if (weekday == 1 || weekday == 7) {
      EXPECT_FALSE(IsTradingDay(day)) << day;
      continue;
    }
    const CivilDate date = DateFromDayNumber(day);
    EXPECT_EQ(IsTradingDay(day), !closed.contains(day))
        << date.year << "-" << date.month << "-" << date.day;
    EXPECT_EQ(ExchangeClosure(day).has_value(), closed.contains(day))
        << date.year << "-" << date.month << "-" << date.day;
  }
}

struct NamedDay {
  CivilDate date;
  std::optional<std::string_view> closure;
};

TEST(ExchangeCalendarTest, NamesTheHolidayOrTheOccasion) {
  const NamedDay cases[] = {
      {{2025, 4, 18}, "Good Friday"},
      {{2027, 6, 18}, "Juneteenth"},  // Saturday the 19th, kept the Friday before
      {{2022, 6, 20}, "Juneteenth"},  // Sunday the 19th, kept the Monday after
      {{2021, 6, 18}, std::nullopt},  // the year before the exchange first kept it
      {{1997, 1, 20}, std::nullopt},  // the year before the exchange first kept this one
      {{1998, 1, 19}, "Martin Luther King, Jr. Day"},
      {{2026, 7, 3}, "Independence Day"},
      {{2021, 12, 24}, "Christmas Day"},
      {{2021, 12, 31}, std::nullopt},  // Saturday's New Year's Day is not kept the year before
      {{2023, 1, 2}, "New Year's Day"},
      {{2026, 11, 26}, "Thanksgiving Day"},
      {{2027, 2, 15}, "Washington's Birthday"},
      {{2026, 5, 25}, "Memorial Day"},
      {{2026, 9, 7}, "Labor Day"},
      {{2001, 9, 14}, "the September 11 attacks"},
      {{2012, 10, 30}, "Hurricane Sandy"},
      {{2007, 1, 2}, "mourning for President Ford"},
      {{2025, 1, 9}, "mourning for President Carter"},
      {{2026, 4, 4}, std::nullopt},  // a Saturday is no closure of its own
  };
  for (const NamedDay& c : cases) {
    EXPECT_EQ(ExchangeClosure(DayNumberFromDate(c.date)), c.closure)
        << c.date.year << "-" << c.date.month << "-" << c.date.day;
  }
}

TEST(ExchangeCalendarTest, TheTradingDayBeforeSkipsHolidaysAndClosures) {
  const std::pair<CivilDate, CivilDate> cases[] = {
      {{2027, 2, 16}, {2027, 2, 12}},    // over Washington's Birthday and a weekend
      {{2026, 6, 22}, {2026, 6, 18}},    // over a weekend and Juneteenth
      {{2025, 4, 21}, {2025, 4, 17}},    // over a weekend and Good Friday
      {{2026, 11, 27}, {2026, 11, 25}},  // over Thanksgiving
      {{2007, 1, 3}, {2006, 12, 29}},    // over New Year's Day, a closure and a weekend
      {{2001, 9, 17}, {2001, 9, 10}},   {{1998, 1, 14}, {1998, 1, 13}},  // an ordinary Wednesday
      {{1998, 1, 12}, {1998, 1, 9}},                                     // a Monday
  };
  for (const auto& [day, before] : cases) {
    EXPECT_EQ(PreviousTradingDay(DayNumberFromDate(day)), DayNumberFromDate(before))
        << day.year << "-" << day.month << "-" << day.day;
  }
}

struct ExpirationCase {
  int year;
  int month;
  CivilDate expires;
  std::optional<std::string_view> closure;
};

TEST(ExchangeCalendarTest, ListedOptionsExpireTheTradingDayBeforeAClosedThirdFriday) {
  const ExpirationCase cases[] = {
      {2025, 4, {2025, 4, 17}, "Good Friday"},
      {2026, 6, {2026, 6, 18}, "Juneteenth"},
      {2027, 6, {2027, 6, 17}, "Juneteenth"},
      {2022, 4, {2022, 4, 14}, "Good Friday"},
      {2025, 5, {2025, 5, 16}, std::nullopt},
      {2022, 6, {2022, 6, 17}, std::nullopt},  // Juneteenth kept on the Monday after
      {1998, 1, {1998, 1, 16}, std::nullopt},
  };
  for (const ExpirationCase& c : cases) {
    const ListedExpiration expiration = ListedExpirationOf(c.year, c.month);
    EXPECT_EQ(expiration.day, DayNumberFromDate(c.expires)) << c.year << "-" << c.month;
    EXPECT_EQ(expiration.closure, c.closure) << c.year << "-" << c.month;
    EXPECT_EQ(Weekday(expiration.thirdFriday), kFriday) << c.year << "-" << c.month;
  }
}

}  // namespace
}  // namespace ksv
