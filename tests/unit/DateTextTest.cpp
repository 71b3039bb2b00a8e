#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "common/Calendar.h"
#include "common/DateText.h"
#include "common/Locale.h"

namespace ksv {
namespace {

const DateLocale kEnglish = EnglishUnitedStates().date;

struct ParseCase {
  std::string_view text;
  CivilDate date;
};

void ExpectParses(const ParseCase& c, const DateLocale& locale) {
  const std::optional<DayNumber> day = ParseDateText(c.text, locale);
  ASSERT_TRUE(day.has_value()) << c.text;
  EXPECT_EQ(DateFromDayNumber(*day), c.date) << c.text;
}

TEST(DateTextTest, ReadsMonthNamesNumericAndIsoDates) {
  const ParseCase cases[] = {
      {"Jan 16, 1998", {1998, 1, 16}},  {"January 16, 1998", {1998, 1, 16}},
      {"jan 16 1998", {1998, 1, 16}},   {"JANUARY 16,1998", {1998, 1, 16}},
      {"Jan. 16, 1998", {1998, 1, 16}}, {"16 Jan 1998", {1998, 1, 16}},
      {"16-Jan-98", {1998, 1, 16}},     {"1/16/1998", {1998, 1, 16}},
      {"01/16/1998", {1998, 1, 16}},    {"1-16-1998", {1998, 1, 16}},
      {"1.16.1998", {1998, 1, 16}},     {"1998-01-16", {1998, 1, 16}},
      {"1998/1/16", {1998, 1, 16}},     {"  Jan 16, 1998  ", {1998, 1, 16}},
      {"\t1/16/1998\t", {1998, 1, 16}}, {"Feb 29, 2000", {2000, 2, 29}},
      {"Dec 31, 9999", {9999, 12, 31}}, {"Jan 1, 100", {100, 1, 1}},
      {"1/16/998", {998, 1, 16}},
  };
  for (const auto& c : cases) ExpectParses(c, kEnglish);
}

TEST(DateTextTest, IgnoresATimeOfDay) {
  const ParseCase cases[] = {
      {"Jan 16, 1998 10:30 AM", {1998, 1, 16}}, {"1/16/1998 14:05:00", {1998, 1, 16}},
      {"1/16/1998 9:05", {1998, 1, 16}},        {"1/16/1998 10 pm", {1998, 1, 16}},
      {"1/16/1998 12:00:00am", {1998, 1, 16}},  {"16 Jan 1998 0:00", {1998, 1, 16}},
  };
  for (const auto& c : cases) ExpectParses(c, kEnglish);
}

TEST(DateTextTest, WindowsTwoDigitYears) {
  const ParseCase cases[] = {
      {"1/16/98", {1998, 1, 16}}, {"1/1/29", {2029, 1, 1}}, {"1/1/30", {1930, 1, 1}},
      {"1/1/00", {2000, 1, 1}},   {"1/1/5", {2005, 1, 1}},  {"Jan 1, 99", {1999, 1, 1}},
  };
  for (const auto& c : cases) ExpectParses(c, kEnglish);

  DateLocale later = kEnglish;
  later.twoDigitYearMax = 2049;
  ExpectParses({"1/1/49", {2049, 1, 1}}, later);
  ExpectParses({"1/1/50", {1950, 1, 1}}, later);
}

TEST(DateTextTest, RejectsWhatIsNotACompleteDate) {
  // A day, a month and a year are all required: partial forms such as "Jan 1998" are refused.
  const std::string_view cases[] = {
      "",
      "   ",
      "abc",
      "Feb 30, 1998",
      "Feb 29, 1900",
      "Jan 32, 1998",
      "13/1/1998",
      "1/0/1998",
      "Jan 1998",
      "Jan 16",
      "1/16",
      "16 1998",
      "Smarch 16, 1998",
      "1/16-1998",
      "1//16/1998",
      "1/16/0098",
      "Jan 16, 10000",
      "1/16/19980",
      "1/16/1998extra",
      "Jan 16, 1998,",
      "Jan 16, 1998 xyz",
      "1/16/1998 10",
      "1/16/1998 25:00",
      "1/16/1998 10:60",
      "1/16/1998 13 PM",
      "1/16/1998 10:30 AM PM",
      "1/16/1998 1:2:3:4",
      "10:30 1/16/1998",
  };
  for (std::string_view text : cases) EXPECT_FALSE(ParseDateText(text, kEnglish)) << text;
}

TEST(DateTextTest, FollowsTheLocalesOrderSeparatorAndNames) {
  DateLocale german = kEnglish;
  german.shortDateOrder = DateOrder::kDayMonthYear;
  german.dateSeparator = std::string(".");
  german.monthNames[2] = std::string("M\xC3\xA4rz");
  german.abbreviatedMonthNames[2] = std::string("M\xC3\xA4r");
  ExpectParses({"16.1.1998", {1998, 1, 16}}, german);
  ExpectParses({"16/1/98", {1998, 1, 16}}, german);
  ExpectParses({"1998-01-16", {1998, 1, 16}}, german);
  ExpectParses({"16. M\xC3\xA4rz 1998", {1998, 3, 16}}, german);
  ExpectParses({"16 m\xC3\xA4r 1998", {1998, 3, 16}}, german);
  EXPECT_FALSE(ParseDateText("1/16/1998", german));
  EXPECT_FALSE(ParseDateText("16 Mar 1998", german));

  DateLocale french = kEnglish;
  french.abbreviatedMonthNames[0] = std::string("janv.");
  ExpectParses({"16 janv. 1998", {1998, 1, 16}}, french);

  DateLocale spaced = german;
  spaced.dateSeparator = std::string(". ");
  ExpectParses({"16. 1. 1998", {1998, 1, 16}}, spaced);

  DateLocale japanese = kEnglish;
  japanese.shortDateOrder = DateOrder::kYearMonthDay;
  ExpectParses({"98/01/16", {1998, 1, 16}}, japanese);
  EXPECT_FALSE(ParseDateText("1/16/98", japanese));
}

TEST(DateTextTest, FormatsTheBoxTexts) {
  EXPECT_EQ(FormatDateShortDay({2009, 1, 6}, kEnglish), "Jan 6, 2009");
  EXPECT_EQ(FormatDateTwoDigitDay({2009, 1, 6}, kEnglish), "Jan 06, 2009");
  EXPECT_EQ(FormatDateShortDay({2009, 12, 25}, kEnglish), "Dec 25, 2009");
  EXPECT_EQ(FormatDateTwoDigitDay({2009, 12, 25}, kEnglish), "Dec 25, 2009");
  EXPECT_EQ(FormatDateShortDay({998, 5, 1}, kEnglish), "May 1, 0998");
  EXPECT_EQ(FormatDateShortDay({2009, 2, 30}, kEnglish), "");
  EXPECT_EQ(FormatDateTwoDigitDay({2009, 13, 1}, kEnglish), "");
}

TEST(DateTextTest, FormattedTextsReadBack) {
  DateLocale german = kEnglish;
  german.shortDateOrder = DateOrder::kDayMonthYear;
  german.abbreviatedMonthNames[2] = std::string("M\xC3\xA4r");
  const DateLocale* locales[] = {&kEnglish, &german};
  for (const DateLocale* locale : locales) {
    for (DayNumber day = DayNumberFromDate({1998, 1, 1}); day <= DayNumberFromDate({2040, 12, 31});
         ++day) {
      const CivilDate date = DateFromDayNumber(day);
      ASSERT_EQ(ParseDateText(FormatDateShortDay(date, *locale), *locale), day);
      ASSERT_EQ(ParseDateText(FormatDateTwoDigitDay(date, *locale), *locale), day);
    }
  }
}

}  // namespace
}  // namespace ksv
