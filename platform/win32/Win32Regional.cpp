#include <windows.h>

#include <string>

#include "platform/win32/LocaleText.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Services.h"

namespace ksv::platform {
namespace {

// An empty result when the value is missing, so that the caller keeps its default.
std::string LocaleValue(LCTYPE type) {
  wchar_t buffer[128] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 128);
  if (length <= 1) return {};
  return win32::ToUtf8(std::wstring_view(buffer, static_cast<size_t>(length - 1)));
}

void SetIfPresent(std::string& target, LCTYPE type) {
  std::string value = LocaleValue(type);
  if (!value.empty()) target = std::move(value);
}

int TwoDigitYearMax(int fallback) {
  DWORD year = 0;
  const int got = GetCalendarInfoEx(LOCALE_NAME_USER_DEFAULT, CAL_GREGORIAN, nullptr,
                                    CAL_ITWODIGITYEARMAX | CAL_RETURN_NUMBER, nullptr, 0, &year);
  return got != 0 && year >= 99 && year <= 9999 ? static_cast<int>(year) : fallback;
}

// The user's short date of 1 January 2000 shows another year where its calendar counts from
// another era (2543 in Thai Buddhist years): the difference is what the locale adds.
int ShortDateYearOffset() {
  SYSTEMTIME day{};
  day.wYear = 2000;
  day.wMonth = 1;
  day.wDay = 1;
  wchar_t buffer[80] = {};
  if (GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &day, nullptr, buffer, 80,
                      nullptr) == 0) {
    return 0;
  }
  return EraYearOffset(win32::ToUtf8(buffer));
}

}  // namespace

Locale Win32Regional::UserLocale() {
  Locale locale;
  SetIfPresent(locale.number.decimalPoint, LOCALE_SDECIMAL);
  SetIfPresent(locale.number.groupSeparator, LOCALE_STHOUSAND);
  locale.number.grouping = ParseGrouping(LocaleValue(LOCALE_SGROUPING));
  // The month name constants of each kind are consecutive numbers.
  for (int i = 0; i < 12; ++i) {
    SetIfPresent(locale.date.monthNames[i], LOCALE_SMONTHNAME1 + i);
    SetIfPresent(locale.date.abbreviatedMonthNames[i], LOCALE_SABBREVMONTHNAME1 + i);
  }
  locale.date.shortDateOrder = DateOrderFromPattern(LocaleValue(LOCALE_SSHORTDATE));
  SetIfPresent(locale.date.dateSeparator, LOCALE_SDATE);
  locale.date.twoDigitYearMax = TwoDigitYearMax(2029);
  locale.date.shortDateYearOffset = ShortDateYearOffset();
  return locale;
}

}  // namespace ksv::platform
