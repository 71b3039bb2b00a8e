// The exchange's calendar on any day of the years 1 to 9999: a trading day is a weekday with
// no closure, a closure falls on a weekday, the trading day before a day comes before it with
// none between, and a month's listed options expire on a trading day no later than its third
// Friday, the last trading day up to it.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "common/ExchangeCalendar.h"
#include "fuzz/Require.h"

namespace {

using ksv::DayNumber;
using ksv::kFriday;
using ksv::kSaturday;
using ksv::kSunday;
using ksv::fuzz::Require;

// The longest run of days without trading, a week of closures and its weekends, is far below.
constexpr DayNumber kLongestGap = 14;

std::string Shown(DayNumber day) {
  const ksv::CivilDate date = ksv::DateFromDayNumber(day);
  return std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
         std::to_string(date.day);
}

bool IsWeekend(DayNumber day) {
  return ksv::Weekday(day) == kSaturday || ksv::Weekday(day) == kSunday;
}

void CheckDay(DayNumber day) {
  const bool trading = ksv::IsTradingDay(day);
  const bool closed = ksv::ExchangeClosure(day).has_value();
  Require(!(closed && IsWeekend(day)), [&] { return Shown(day) + ": a closure on a weekend"; });
  Require(trading == (!IsWeekend(day) && !closed),
          [&] { return Shown(day) + ": trading is not a weekday without closure"; });

  const DayNumber before = ksv::PreviousTradingDay(day);
  Require(before < day && day - before <= kLongestGap && ksv::IsTradingDay(before),
          [&] { return Shown(day) + ": the trading day before is " + Shown(before); });
  for (DayNumber between = before + 1; between < day; ++between) {
    Require(!ksv::IsTradingDay(between),
            [&] { return Shown(day) + ": " + Shown(between) + " trades after " + Shown(before); });
  }
}

void CheckExpiration(int year, int month) {
  const ksv::ListedExpiration expiration = ksv::ListedExpirationOf(year, month);
  const ksv::CivilDate friday = ksv::DateFromDayNumber(expiration.thirdFriday);
  const std::string shown = std::to_string(year) + "-" + std::to_string(month);
  Require(ksv::Weekday(expiration.thirdFriday) == kFriday && friday.year == year &&
              friday.month == month && friday.day >= 15 && friday.day <= 21,
          [&] { return shown + ": the third Friday is " + Shown(expiration.thirdFriday); });
  Require(
      expiration.closure.has_value() == !ksv::IsTradingDay(expiration.thirdFriday) &&
          ksv::IsTradingDay(expiration.day) &&
          (expiration.closure ? expiration.day == ksv::PreviousTradingDay(expiration.thirdFriday)
                              : expiration.day == expiration.thirdFriday),
      [&] { return shown + ": options expire " + Shown(expiration.day); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const DayNumber first = ksv::DayNumberFromDate({1, 1, 15});
  const DayNumber last = ksv::DayNumberFromDate({9999, 12, 31});
  CheckDay(input.ConsumeIntegralInRange<DayNumber>(first, last));
  CheckExpiration(input.ConsumeIntegralInRange(1, 9999), input.ConsumeIntegralInRange(1, 12));
  return 0;
}
