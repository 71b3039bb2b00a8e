#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Calendar.h"
#include "common/DateText.h"
#include "common/Locale.h"
#include "tests/data/DateLocales.h"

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

const DateLocale& LocaleNamed(std::string_view name) {
  for (const NamedDateLocale& entry : DateLocales()) {
    if (entry.name == name) return entry.locale;
  }
  ADD_FAILURE() << "no locale " << name;
  return kEnglish;
}

// A few days of every month of a leap year and of a common one: the first, one-digit and
// two-digit days, and the last day of the month.
std::vector<CivilDate> SampleDates() {
  std::vector<CivilDate> dates;
  for (int year : {2000, 2026}) {
    for (int month = 1; month <= 12; ++month) {
      for (int day : {1, 9, 10, 20, DaysInMonth(year, month)}) dates.push_back({year, month, day});
    }
  }
  return dates;
}

std::string TwoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

// What Windows writes for a LOCALE_SSHORTDATE pattern (d, dd, M, MM, yy, yyyy, quoted text).
std::string FormatWithPattern(std::string_view pattern, CivilDate date) {
  std::string text;
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    if (c == '\'') {
      const size_t close = pattern.find('\'', i + 1);
      text += pattern.substr(i + 1, close - i - 1);
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    if (c == 'd') {
      text += run > 1 ? TwoDigits(date.day) : std::to_string(date.day);
    } else if (c == 'M') {
      text += run > 1 ? TwoDigits(date.month) : std::to_string(date.month);
    } else if (c == 'y') {
      text += run > 2 ? std::to_string(date.year) : TwoDigits(date.year % 100);
    } else {
      text += pattern.substr(i, run);
    }
    i += run;
  }
  return text;
}

// The locale's pattern, and the same with a two-digit year and with one- and two-digit days
// and months, which people type in either way.
std::vector<std::string> ShortDatePatterns(std::string_view name) {
  const char* own = ShortDatePattern(name);
  if (own == nullptr) {
    ADD_FAILURE() << "no pattern for " << name;
    return {};
  }
  std::vector<std::string> patterns = {own};
  std::string twoDigitYear = own;
  twoDigitYear.replace(twoDigitYear.find("yyyy"), 4, "yy");
  patterns.push_back(twoDigitYear);
  std::string padded;
  std::string unpadded;
  for (char c : std::string(own)) {
    const bool dayOrMonth = c == 'd' || c == 'M';
    if (!dayOrMonth || padded.empty() || padded.back() != c)
      padded += dayOrMonth ? std::string(2, c) : std::string(1, c);
    if (!dayOrMonth || unpadded.empty() || unpadded.back() != c) unpadded += c;
  }
  patterns.push_back(padded);
  patterns.push_back(unpadded);
  return patterns;
}

TEST(DateTextTest, TheBoxTextsOfEveryLocaleReadBack) {
  for (const NamedDateLocale& entry : DateLocales()) {
    for (const CivilDate& date : SampleDates()) {
      for (const std::string& text :
           {FormatDateShortDay(date, entry.locale), FormatDateTwoDigitDay(date, entry.locale)}) {
        const std::optional<DayNumber> day = ParseDateText(text, entry.locale);
        ASSERT_TRUE(day.has_value()) << entry.name << ": " << text;
        EXPECT_EQ(DateFromDayNumber(*day), date) << entry.name << ": " << text;
      }
    }
  }
}

TEST(DateTextTest, TheShortDateOfEveryLocaleReadsBack) {
  for (const NamedDateLocale& entry : DateLocales()) {
    for (const std::string& pattern : ShortDatePatterns(entry.name)) {
      for (const CivilDate& date : SampleDates()) {
        const std::string text = FormatWithPattern(pattern, date);
        const std::optional<DayNumber> day = ParseDateText(text, entry.locale);
        ASSERT_TRUE(day.has_value()) << entry.name << " " << pattern << ": " << text;
        EXPECT_EQ(DateFromDayNumber(*day), date) << entry.name << " " << pattern << ": " << text;
      }
    }
  }
}

struct LocaleCase {
  std::string_view locale;
  std::string_view text;
  CivilDate date;
};

TEST(DateTextTest, ReadsNamesAndSeparatorsWithPeriodsBlanksAndDigits) {
  const LocaleCase cases[] = {
      {"ja-JP", "12\u6708 20, 2026", {2026, 12, 20}},
      {"ja-JP", "1\u6708 05, 2026", {2026, 1, 5}},
      {"ja-JP", "20 12\u6708 2026", {2026, 12, 20}},
      {"zh-CN", "12\u6708 20, 2026", {2026, 12, 20}},
      {"zh-CN", "\u5341\u4e8c\u6708 20, 2026", {2026, 12, 20}},
      {"zh-CN", "\u5341\u6708 1, 2026", {2026, 10, 1}},
      {"ko-KR", "12\uc6d4 20, 2026", {2026, 12, 20}},
      {"ko-KR", "2026. 12. 20.", {2026, 12, 20}},
      {"ko-KR", "2026.12.20", {2026, 12, 20}},
      {"ko-KR", "26. 1. 5.", {2026, 1, 5}},
      {"ko-KR", "2026-12-20", {2026, 12, 20}},
      {"hu-HU", "dec. 20, 2026", {2026, 12, 20}},
      {"hu-HU", "dec 20, 2026", {2026, 12, 20}},
      {"hu-HU", "szept. 01, 2026", {2026, 9, 1}},
      {"hu-HU", "2026. 12. 20.", {2026, 12, 20}},
      {"hu-HU", "2026. 12. 20. 10:30", {2026, 12, 20}},
      {"th-TH", "\u0e18.\u0e04. 20, 2026", {2026, 12, 20}},
      {"th-TH", "20/12/2026", {2026, 12, 20}},
      {"lv-LV", "20.12.2026.", {2026, 12, 20}},
      {"lv-LV", "j\u016bn. 5, 2026", {2026, 6, 5}},
      {"fr-FR", "d\u00e9c. 20, 2026", {2026, 12, 20}},
      {"ru-RU", "\u0434\u0435\u043a. 20, 2026", {2026, 12, 20}},
  };
  for (const LocaleCase& c : cases) ExpectParses({c.text, c.date}, LocaleNamed(c.locale));
}

TEST(DateTextTest, MonthNamesOfAnyScriptInAnyCase) {
  const LocaleCase cases[] = {
      {"de-DE", "16. M\u00c4RZ 2026", {2026, 3, 16}},
      {"fr-FR", "D\u00c9C. 20, 2026", {2026, 12, 20}},
      {"fr-FR", "20 F\u00c9VRIER 2026", {2026, 2, 20}},
      {"ru-RU", "\u0414\u0415\u041a. 20, 2026", {2026, 12, 20}},
      {"ru-RU", "20 \u0421\u0435\u043d\u0442\u044f\u0431\u0440\u044c 2026", {2026, 9, 20}},
      {"lv-LV", "J\u016aN. 5, 2026", {2026, 6, 5}},
      {"hu-HU", "\u00c1PR. 5, 2026", {2026, 4, 5}},
  };
  for (const LocaleCase& c : cases) ExpectParses({c.text, c.date}, LocaleNamed(c.locale));
}

TEST(DateTextTest, NamesOfDigitsAloneAreNotReadOutOfLongerNumbers) {
  DateLocale digits = LocaleNamed("ja-JP");
  for (int month = 1; month <= 12; ++month) {
    digits.abbreviatedMonthNames[static_cast<size_t>(month - 1)] = std::to_string(month);
  }
  for (const CivilDate& date : SampleDates()) {
    ASSERT_EQ(ParseDateText(FormatDateShortDay(date, digits), digits), DayNumberFromDate(date));
    ASSERT_EQ(ParseDateText(FormatDateTwoDigitDay(date, digits), digits), DayNumberFromDate(date));
  }
  EXPECT_FALSE(ParseDateText("123 20, 2026", digits));
  EXPECT_FALSE(ParseDateText("13 20, 2026", digits));
}

// Texts that miss a part of the date, or carry more, built from each locale's own names and
// separator.
std::vector<std::string> IncompleteTexts(const DateLocale& locale) {
  const std::string december = locale.abbreviatedMonthNames[11];
  const std::string february = locale.abbreviatedMonthNames[1];
  const std::string sep = locale.dateSeparator;
  return {
      december + " 20,",
      december + " 2026",
      december + "x 20, 2026",
      february + " 30, 2026",
      december + " 32, 2026",
      december + " 20, 2026,",
      december + " 20, 2026 " + december,
      "20" + sep + "2026",
      "2026" + sep + "13" + sep + "20",
      "2026" + sep + "12" + sep + "32",
      "2026" + sep + "12-20",
      "2026" + sep + sep + "12" + sep + "20",
      "2026" + sep + "12" + sep + "20..",
      "2026/12/20/",
      "2026" + sep + "12" + sep + "20" + sep + "1",
  };
}

TEST(DateTextTest, EveryLocaleRejectsWhatIsNotACompleteDate) {
  for (const NamedDateLocale& entry : DateLocales()) {
    for (const std::string& text : IncompleteTexts(entry.locale)) {
      EXPECT_FALSE(ParseDateText(text, entry.locale)) << entry.name << ": " << text;
    }
  }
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

// Where Windows writes the locale's own short dates in Thai Buddhist years, those read as the
// same day as the Gregorian texts of the date boxes.
TEST(DateTextTest, AShortDateOfAnotherEraReadsAsTheSameDay) {
  DateLocale thai = EnglishUnitedStates().date;
  thai.shortDateOrder = DateOrder::kDayMonthYear;
  thai.shortDateYearOffset = 543;
  const auto day = DayNumberFromDate({2026, 12, 20});
  EXPECT_EQ(ParseDateText("20/12/2569", thai), day);
  EXPECT_EQ(ParseDateText("20/12/2026", thai), day);    // a Gregorian year still reads
  EXPECT_EQ(ParseDateText("Dec 20, 2026", thai), day);  // the box texts are Gregorian
  EXPECT_EQ(ParseDateText("20/12/2569", EnglishUnitedStates().date), std::nullopt);  // m/d/y
  DateLocale gregorian = thai;
  gregorian.shortDateYearOffset = 0;
  EXPECT_EQ(ParseDateText("20/12/2569", gregorian), DayNumberFromDate({2569, 12, 20}));
}

}  // namespace
}  // namespace ksv
