#pragma once
// The date settings that Wine 8 reports for a set of user locales (GetLocaleInfoEx with
// LOCALE_SMONTHNAME*, LOCALE_SABBREVMONTHNAME*, LOCALE_SSHORTDATE, LOCALE_SDATE, and
// GetCalendarInfoEx with CAL_GREGORIAN, CAL_ITWODIGITYEARMAX), as Win32Regional reads them.
// Tests of date texts run over all of them. Wine gives th-TH the Thai Buddhist calendar as its
// default yet writes its short dates with Gregorian years; the calculator reads and writes
// Gregorian years in every locale.

#include <string_view>
#include <vector>

#include "common/Locale.h"

struct NamedDateLocale {
  const char* name;
  ksv::DateLocale locale;
};

inline const std::vector<NamedDateLocale>& DateLocales() {
  static const std::vector<NamedDateLocale> all = {
      {"en-US",
       {.monthNames = {{"January", "February", "March", "April", "May", "June", "July", "August",
                        "September", "October", "November", "December"}},
        .abbreviatedMonthNames = {{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep",
                                   "Oct", "Nov", "Dec"}},
        .shortDateOrder = ksv::DateOrder::kMonthDayYear,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"en-GB",
       {.monthNames = {{"January", "February", "March", "April", "May", "June", "July", "August",
                        "September", "October", "November", "December"}},
        .abbreviatedMonthNames = {{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sept",
                                   "Oct", "Nov", "Dec"}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"de-DE",
       {.monthNames = {{"Januar", "Februar", "M\u00e4rz", "April", "Mai", "Juni", "Juli", "August",
                        "September", "Oktober", "November", "Dezember"}},
        .abbreviatedMonthNames = {{"Jan", "Feb", "M\u00e4r", "Apr", "Mai", "Jun", "Jul", "Aug",
                                   "Sep", "Okt", "Nov", "Dez"}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = ".",
        .twoDigitYearMax = 2049}},
      {"fr-FR",
       {.monthNames = {{"janvier", "f\u00e9vrier", "mars", "avril", "mai", "juin", "juillet",
                        "ao\u00fbt", "septembre", "octobre", "novembre", "d\u00e9cembre"}},
        .abbreviatedMonthNames = {{"janv.", "f\u00e9vr.", "mars", "avr.", "mai", "juin", "juil.",
                                   "ao\u00fbt", "sept.", "oct.", "nov.", "d\u00e9c."}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"ru-RU",
       {.monthNames = {{"\u044f\u043d\u0432\u0430\u0440\u044c",
                        "\u0444\u0435\u0432\u0440\u0430\u043b\u044c", "\u043c\u0430\u0440\u0442",
                        "\u0430\u043f\u0440\u0435\u043b\u044c", "\u043c\u0430\u0439",
                        "\u0438\u044e\u043d\u044c", "\u0438\u044e\u043b\u044c",
                        "\u0430\u0432\u0433\u0443\u0441\u0442",
                        "\u0441\u0435\u043d\u0442\u044f\u0431\u0440\u044c",
                        "\u043e\u043a\u0442\u044f\u0431\u0440\u044c",
                        "\u043d\u043e\u044f\u0431\u0440\u044c",
                        "\u0434\u0435\u043a\u0430\u0431\u0440\u044c"}},
        .abbreviatedMonthNames = {{"\u044f\u043d\u0432.", "\u0444\u0435\u0432\u0440.",
                                   "\u043c\u0430\u0440\u0442", "\u0430\u043f\u0440.",
                                   "\u043c\u0430\u0439", "\u0438\u044e\u043d\u044c",
                                   "\u0438\u044e\u043b\u044c", "\u0430\u0432\u0433.",
                                   "\u0441\u0435\u043d\u0442.", "\u043e\u043a\u0442.",
                                   "\u043d\u043e\u044f\u0431.", "\u0434\u0435\u043a."}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = ".",
        .twoDigitYearMax = 2049}},
      {"fi-FI",
       {.monthNames = {{"tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kes\u00e4kuu",
                        "hein\u00e4kuu", "elokuu", "syyskuu", "lokakuu", "marraskuu", "joulukuu"}},
        .abbreviatedMonthNames = {{"tammi", "helmi", "maalis", "huhti", "touko", "kes\u00e4",
                                   "hein\u00e4", "elo", "syys", "loka", "marras", "joulu"}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = ".",
        .twoDigitYearMax = 2049}},
      {"hu-HU",
       {.monthNames = {{"janu\u00e1r", "febru\u00e1r", "m\u00e1rcius", "\u00e1prilis", "m\u00e1jus",
                        "j\u00fanius", "j\u00falius", "augusztus", "szeptember", "okt\u00f3ber",
                        "november", "december"}},
        .abbreviatedMonthNames = {{"jan.", "febr.", "m\u00e1rc.", "\u00e1pr.", "m\u00e1j.",
                                   "j\u00fan.", "j\u00fal.", "aug.", "szept.", "okt.", "nov.",
                                   "dec."}},
        .shortDateOrder = ksv::DateOrder::kYearMonthDay,
        .dateSeparator = ". ",
        .twoDigitYearMax = 2049}},
      {"ja-JP",
       {.monthNames = {{"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708", "7\u6708",
                        "8\u6708", "9\u6708", "10\u6708", "11\u6708", "12\u6708"}},
        .abbreviatedMonthNames = {{"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708",
                                   "7\u6708", "8\u6708", "9\u6708", "10\u6708", "11\u6708",
                                   "12\u6708"}},
        .shortDateOrder = ksv::DateOrder::kYearMonthDay,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"zh-CN",
       {.monthNames = {{"\u4e00\u6708", "\u4e8c\u6708", "\u4e09\u6708", "\u56db\u6708",
                        "\u4e94\u6708", "\u516d\u6708", "\u4e03\u6708", "\u516b\u6708",
                        "\u4e5d\u6708", "\u5341\u6708", "\u5341\u4e00\u6708",
                        "\u5341\u4e8c\u6708"}},
        .abbreviatedMonthNames = {{"1\u6708", "2\u6708", "3\u6708", "4\u6708", "5\u6708", "6\u6708",
                                   "7\u6708", "8\u6708", "9\u6708", "10\u6708", "11\u6708",
                                   "12\u6708"}},
        .shortDateOrder = ksv::DateOrder::kYearMonthDay,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"ko-KR",
       {.monthNames = {{"1\uc6d4", "2\uc6d4", "3\uc6d4", "4\uc6d4", "5\uc6d4", "6\uc6d4", "7\uc6d4",
                        "8\uc6d4", "9\uc6d4", "10\uc6d4", "11\uc6d4", "12\uc6d4"}},
        .abbreviatedMonthNames = {{"1\uc6d4", "2\uc6d4", "3\uc6d4", "4\uc6d4", "5\uc6d4", "6\uc6d4",
                                   "7\uc6d4", "8\uc6d4", "9\uc6d4", "10\uc6d4", "11\uc6d4",
                                   "12\uc6d4"}},
        .shortDateOrder = ksv::DateOrder::kYearMonthDay,
        .dateSeparator = ". ",
        .twoDigitYearMax = 2049}},
      {"th-TH",
       {.monthNames = {{"\u0e21\u0e01\u0e23\u0e32\u0e04\u0e21",
                        "\u0e01\u0e38\u0e21\u0e20\u0e32\u0e1e\u0e31\u0e19\u0e18\u0e4c",
                        "\u0e21\u0e35\u0e19\u0e32\u0e04\u0e21",
                        "\u0e40\u0e21\u0e29\u0e32\u0e22\u0e19",
                        "\u0e1e\u0e24\u0e29\u0e20\u0e32\u0e04\u0e21",
                        "\u0e21\u0e34\u0e16\u0e38\u0e19\u0e32\u0e22\u0e19",
                        "\u0e01\u0e23\u0e01\u0e0e\u0e32\u0e04\u0e21",
                        "\u0e2a\u0e34\u0e07\u0e2b\u0e32\u0e04\u0e21",
                        "\u0e01\u0e31\u0e19\u0e22\u0e32\u0e22\u0e19",
                        "\u0e15\u0e38\u0e25\u0e32\u0e04\u0e21",
                        "\u0e1e\u0e24\u0e28\u0e08\u0e34\u0e01\u0e32\u0e22\u0e19",
                        "\u0e18\u0e31\u0e19\u0e27\u0e32\u0e04\u0e21"}},
        .abbreviatedMonthNames = {{"\u0e21.\u0e04.", "\u0e01.\u0e1e.", "\u0e21\u0e35.\u0e04.",
                                   "\u0e40\u0e21.\u0e22.", "\u0e1e.\u0e04.", "\u0e21\u0e34.\u0e22.",
                                   "\u0e01.\u0e04.", "\u0e2a.\u0e04.", "\u0e01.\u0e22.",
                                   "\u0e15.\u0e04.", "\u0e1e.\u0e22.", "\u0e18.\u0e04."}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = "/",
        .twoDigitYearMax = 2049}},
      {"lv-LV",
       {.monthNames = {{"janv\u0101ris", "febru\u0101ris", "marts", "apr\u012blis", "maijs",
                        "j\u016bnijs", "j\u016blijs", "augusts", "septembris", "oktobris",
                        "novembris", "decembris"}},
        .abbreviatedMonthNames = {{"janv.", "febr.", "marts", "apr.", "maijs", "j\u016bn.",
                                   "j\u016bl.", "aug.", "sept.", "okt.", "nov.", "dec."}},
        .shortDateOrder = ksv::DateOrder::kDayMonthYear,
        .dateSeparator = ".",
        .twoDigitYearMax = 2049}},
  };
  return all;
}

// The locale's LOCALE_SSHORTDATE pattern, which DateLocale keeps only as an order and a
// separator; nullptr for a name not in DateLocales().
inline const char* ShortDatePattern(std::string_view name) {
  struct NamedPattern {
    std::string_view name;
    const char* pattern;
  };
  static constexpr NamedPattern kPatterns[] = {
      {"en-US", "M/d/yyyy"},      {"en-GB", "dd/MM/yyyy"}, {"de-DE", "d.M.yyyy"},
      {"fr-FR", "dd/MM/yyyy"},    {"ru-RU", "dd.MM.yyyy"}, {"fi-FI", "d.M.yyyy"},
      {"hu-HU", "yyyy. MM. dd."}, {"ja-JP", "yyyy/M/d"},   {"zh-CN", "yyyy/M/d"},
      {"ko-KR", "yyyy. M. d."},   {"th-TH", "d/M/yyyy"},   {"lv-LV", "d.MM.yyyy."},
  };
  for (const NamedPattern& entry : kPatterns) {
    if (entry.name == name) return entry.pattern;
  }
  return nullptr;
}
