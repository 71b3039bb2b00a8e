// The date boxes' texts. A fuzzed date (1753 to 9999) in a fuzzed locale is written in both
// forms, alone and with a time of day after it, and must read back as the same day; arbitrary
// bytes must read as nothing or as a day that is a real date. Day numbers are checked against
// a count of days of this file's own.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Calendar.h"
#include "common/DateText.h"
#include "common/Locale.h"
#include "fuzz/Require.h"
#include "tests/data/DateLocales.h"

namespace {

using ksv::CivilDate;
using ksv::DateLocale;
using ksv::DayNumber;
using ksv::fuzz::Require;
using ksv::fuzz::Shown;

bool ModelLeap(int year) {
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

int ModelMonthLength(int year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kLengths[month - 1] + (month == 2 && ModelLeap(year) ? 1 : 0);
}

// Days since 1 January of year 1, then moved so that 30 December 1899 is day 0.
int64_t ModelDayNumber(CivilDate date) {
  const int64_t before = date.year - 1;
  int64_t days = before * 365 + before / 4 - before / 100 + before / 400;
  for (int month = 1; month < date.month; ++month) days += ModelMonthLength(date.year, month);
  days += date.day - 1;
  constexpr int64_t kDay0 = 693593;  // 1899 * 365 + 474 - 18 + 4 - 2: 1 Jan 1900 is day 2
  return days - kDay0;
}

std::string Describe(const CivilDate& date) {
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
         std::to_string(date.day);
}

std::string TimeOfDay(FuzzedDataProvider& input) {
  const int hour24 = input.ConsumeIntegralInRange(0, 23);
  const int minute = input.ConsumeIntegralInRange(0, 59);
  const int second = input.ConsumeIntegralInRange(0, 59);
  const std::string mm = (minute < 10 ? "0" : "") + std::to_string(minute);
  const std::string ss = (second < 10 ? "0" : "") + std::to_string(second);
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  const char* meridiem = hour24 < 12 ? "AM" : "pm";
  switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::to_string(hour24) + ":" + mm;
    case 1:
      return std::to_string(hour24) + ":" + mm + ":" + ss;
    case 2:
      return std::to_string(hour12) + ":" + mm + " " + meridiem;
    default:
      return std::to_string(hour12) + " " + meridiem;
  }
}

// A numeric date in the given order, "/" between its parts, with `year` for its year.
std::string NumericText(const CivilDate& date, ksv::DateOrder order, int year) {
  const std::string y = std::to_string(year);
  const std::string m = std::to_string(date.month);
  const std::string d = std::to_string(date.day);
  switch (order) {
    case ksv::DateOrder::kMonthDayYear:
      return m + "/" + d + "/" + y;
    case ksv::DateOrder::kDayMonthYear:
      return d + "/" + m + "/" + y;
    case ksv::DateOrder::kYearMonthDay:
      break;
  }
  return y + "/" + m + "/" + d;
}

// Where the locale's own short date counts the Thai Buddhist era, it reads back as the same day,
// and the box texts, which stay Gregorian, still do.
void CheckEraYears(const CivilDate& date, int64_t expected, const NamedDateLocale& named,
                   const std::string& boxText) {
  ksv::DateLocale era = named.locale;
  era.shortDateYearOffset = 543;
  std::vector<std::string> texts = {boxText};
  if (date.year >= 1900 && date.year + 543 <= 9999) {
    texts.push_back(NumericText(date, era.shortDateOrder, date.year + 543));
  }
  for (const std::string& text : texts) {
    const std::optional<DayNumber> read = ksv::ParseDateText(text, era);
    Require(read && *read == expected, [&] {
      return std::string(named.name) + " with Buddhist years: " + Shown(text) + " reads " +
             (read ? std::to_string(*read) : std::string("nothing")) + ", expected " +
             std::to_string(expected);
    });
  }
}

void CheckRoundTrip(FuzzedDataProvider& input, const NamedDateLocale& named) {
  CivilDate date;
  date.year = input.ConsumeIntegralInRange(1753, 9999);
  date.month = input.ConsumeIntegralInRange(1, 12);
  date.day = input.ConsumeIntegralInRange(1, ModelMonthLength(date.year, date.month));
  const int64_t expected = ModelDayNumber(date);
  Require(ksv::IsValidDate(date), [&] { return Describe(date) + " is not a valid date"; });
  Require(ksv::DayNumberFromDate(date) == expected,
          [&] { return Describe(date) + ": DayNumberFromDate disagrees"; });
  Require(ksv::DateFromDayNumber(static_cast<DayNumber>(expected)) == date,
          [&] { return Describe(date) + ": DateFromDayNumber disagrees"; });

  const DateLocale& locale = named.locale;
  const std::string year = std::to_string(date.year);
  const std::string day = std::to_string(date.day);
  const std::string& month = locale.abbreviatedMonthNames[static_cast<size_t>(date.month - 1)];
  const std::string shortDay = ksv::FormatDateShortDay(date, locale);
  const std::string twoDigitDay = ksv::FormatDateTwoDigitDay(date, locale);
  Require(shortDay == month + " " + day + ", " + year,
          [&] { return std::string(named.name) + " writes " + Shown(shortDay); });
  Require(twoDigitDay == month + " " + (date.day < 10 ? "0" : "") + day + ", " + year,
          [&] { return std::string(named.name) + " writes " + Shown(twoDigitDay); });

  const std::string time = TimeOfDay(input);
  for (const std::string& text :
       {shortDay, twoDigitDay, shortDay + " " + time, twoDigitDay + " " + time}) {
    const std::optional<DayNumber> read = ksv::ParseDateText(text, locale);
    Require(read && *read == expected, [&] {
      return std::string(named.name) + ": " + Shown(text) + " reads " +
             (read ? std::to_string(*read) : std::string("nothing")) + ", expected " +
             std::to_string(expected) + " (" + Describe(date) + ")";
    });
  }
  CheckEraYears(date, expected, named, shortDay);
}

void CheckArbitraryText(FuzzedDataProvider& input, const NamedDateLocale& named) {
  DateLocale locale = named.locale;
  if (input.ConsumeBool()) {
    // Other regional settings than the table's: any order, separator and year window.
    locale.shortDateOrder = static_cast<ksv::DateOrder>(input.ConsumeIntegralInRange(0, 2));
    locale.dateSeparator = input.ConsumeRandomLengthString(3);
    locale.twoDigitYearMax = input.ConsumeIntegralInRange(99, 9999);
    locale.shortDateYearOffset = input.ConsumeIntegralInRange(0, 999);
  }
  const std::string text = input.ConsumeRemainingBytesAsString();
  const std::optional<DayNumber> read = ksv::ParseDateText(text, locale);
  if (!read) return;
  const CivilDate date = ksv::DateFromDayNumber(*read);
  const bool real = date.year >= 100 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
                    date.day >= 1 && date.day <= ModelMonthLength(date.year, date.month);
  Require(real && ModelDayNumber(date) == *read, [&] {
    return std::string(named.name) + ": " + Shown(text) + " reads day " + std::to_string(*read) +
           " = " + Describe(date);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const std::vector<NamedDateLocale>& locales = DateLocales();
  const bool roundTrip = input.ConsumeBool();
  const NamedDateLocale& named =
      locales[input.ConsumeIntegralInRange<size_t>(0, locales.size() - 1)];
  if (roundTrip) {
    CheckRoundTrip(input, named);
  } else {
    CheckArbitraryText(input, named);
  }
  return 0;
}
