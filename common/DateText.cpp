#include "common/DateText.h"

#include <optional>
#include <string>
#include <string_view>

namespace ksv {
namespace {

// Years of two digits or fewer are windowed; longer ones are taken as written and must lie
// in this range.
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;
constexpr size_t kMaxNumberDigits = 4;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Bytes of UTF-8 sequences count as letters so that month names in any script form words.
bool IsLetter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || byte >= 0x80;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// One character of UTF-8 text. A byte that does not start a whole sequence stands for itself,
// so that any text can be walked.
struct CodePoint {
  char32_t value;
  size_t size;
};

CodePoint FirstCodePoint(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t size = 1;
  char32_t value = lead;
  if (lead >= 0xC0 && lead < 0xE0) {
    size = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    size = 3;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead < 0xF8) {
    size = 4;
    value = lead & 0x07;
  }
  if (size == 1 || text.size() < size) return {lead, 1};
  for (size_t i = 1; i < size; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return {lead, 1};
    value = (value << 6) | (next & 0x3F);
  }
  return {value, size};
}

// Capitals of the scripts whose month names have a case (Latin, Greek, Cyrillic) to small
// letters; other characters are left as they are.
char32_t Lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
      (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
    return c + 0x20;
  }
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  // Latin Extended-A pairs a capital at an even code point with its small letter, mostly.
  if (c >= 0x100 && c <= 0x17E && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
      c != 0x178) {
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return (c % 2 == 0) != oddPairs ? c + 1 : c;
  }
  return c;
}

// The length of the start of text that spells name, ignoring case; nothing when it does not.
std::optional<size_t> PrefixIgnoringCase(std::string_view text, std::string_view name) {
  size_t taken = 0;
  while (!name.empty()) {
    if (taken == text.size()) return std::nullopt;
    const CodePoint want = FirstCodePoint(name);
    const CodePoint have = FirstCodePoint(text.substr(taken));
    if (Lower(want.value) != Lower(have.value)) return std::nullopt;
    name.remove_prefix(want.size);
    taken += have.size;
  }
  return taken;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return PrefixIgnoringCase(a, b) == a.size();
}

// Walks the text of a date from the front.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Rest() const { return rest_; }
  // Takes the longest run of characters that belong; empty when there is none.
  template <class Pred>
  std::string_view TakeRun(Pred belongs) {
    size_t length = 0;
    while (length < rest_.size() && belongs(rest_[length])) ++length;
    return Take(length);
  }
  std::string_view Take(size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }
  bool TakeIf(std::string_view text) {
    if (text.empty() || !rest_.starts_with(text)) return false;
    Take(text.size());
    return true;
  }
  bool TakeBlanks() { return !TakeRun(IsBlank).empty(); }

 private:
  std::string_view rest_;
};

std::optional<int> NumberValue(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxNumberDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::optional<int> TakeNumber(Cursor& cursor) {
  return NumberValue(cursor.TakeRun(IsDigit));
}

std::optional<int> YearValue(std::string_view digits, const DateLocale& locale) {
  std::optional<int> year = NumberValue(digits);
  if (!year) return std::nullopt;
  if (digits.size() <= 2) {
    const int max = locale.twoDigitYearMax;
    year = max - ((max - *year) % 100 + 100) % 100;
  }
  if (*year < kMinYear || *year > kMaxYear) return std::nullopt;
  return year;
}

std::optional<int> TakeYear(Cursor& cursor, const DateLocale& locale) {
  return YearValue(cursor.TakeRun(IsDigit), locale);
}

// A name ends where no letter or digit follows, so that "Mar" is not read out of "March"
// nor "1" out of "12".
bool EndsAWord(std::string_view after) {
  return after.empty() || (!IsLetter(after[0]) && !IsDigit(after[0]));
}

// The longest month name, full or abbreviated, that the text starts with. Names are matched
// as written, with any periods, blanks or digits inside them ("12月", "ม.ค."), and also
// without the period that ends some abbreviations ("janv" for "janv.").
std::optional<int> TakeMonthName(Cursor& cursor, const DateLocale& locale) {
  std::optional<int> month;
  size_t longest = 0;
  for (const auto* names : {&locale.monthNames, &locale.abbreviatedMonthNames}) {
    for (size_t i = 0; i < names->size(); ++i) {
      std::string_view name = (*names)[i];
      for (int withoutPeriod = 0; withoutPeriod < 2 && !name.empty(); ++withoutPeriod) {
        const auto length = PrefixIgnoringCase(cursor.Rest(), name);
        if (length && *length > longest && EndsAWord(cursor.Rest().substr(*length))) {
          longest = *length;
          month = static_cast<int>(i) + 1;
        }
        if (!name.ends_with('.')) break;
        name.remove_suffix(1);
      }
    }
  }
  cursor.Take(longest);
  return month;
}

// Between the parts of a date with a month name: blanks, one punctuation mark, or both
// ("Jan 16, 1998", "16-Jan-1998", "Jan. 16 1998").
bool TakeGap(Cursor& cursor) {
  bool taken = cursor.TakeBlanks();
  for (std::string_view mark : {",", ".", "-", "/"}) {
    if (cursor.TakeIf(mark)) {
      taken = true;
      break;
    }
  }
  return cursor.TakeBlanks() || taken;
}

std::optional<CivilDate> MakeDate(std::optional<int> year, std::optional<int> month,
                                  std::optional<int> day) {
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!IsValidDate(date)) return std::nullopt;
  return date;
}

std::optional<CivilDate> MonthFirst(Cursor& cursor, const DateLocale& locale) {
  const auto month = TakeMonthName(cursor, locale);
  if (!month || !TakeGap(cursor)) return std::nullopt;
  const auto day = TakeNumber(cursor);
  if (!day || !TakeGap(cursor)) return std::nullopt;
  return MakeDate(TakeYear(cursor, locale), month, day);
}

std::optional<CivilDate> DayFirst(Cursor& cursor, const DateLocale& locale) {
  const auto day = TakeNumber(cursor);
  if (!day || !TakeGap(cursor)) return std::nullopt;
  const auto month = TakeMonthName(cursor, locale);
  if (!month || !TakeGap(cursor)) return std::nullopt;
  return MakeDate(TakeYear(cursor, locale), month, day);
}

// The mark between the numbers of a numeric date: "/", "-", "." or the locale's separator,
// whose blanks are optional ("2026. 12. 20." and "2026.12.20" for ". "), then any blanks.
// Gives the mark, empty for a separator of blanks alone; nothing when there is none.
std::optional<std::string_view> TakeSeparator(Cursor& cursor, const DateLocale& locale) {
  const std::string_view own = Trim(locale.dateSeparator);
  std::optional<std::string_view> mark;
  for (std::string_view candidate :
       {own, std::string_view("/"), std::string_view("-"), std::string_view(".")}) {
    if (cursor.TakeIf(candidate)) {
      mark = candidate;
      break;
    }
  }
  const bool blanks = cursor.TakeBlanks();
  if (!mark && blanks && own.empty() && !locale.dateSeparator.empty()) mark = own;
  return mark;
}

// From this year on, a numeric date of a locale whose short date counts another era is taken to
// be written in that era ("20/12/2569" in Thai Buddhist years); before it, in Gregorian years as
// the box texts are.
constexpr int kFirstEraYearRead = 1900;

std::optional<int> NumericYear(std::string_view digits, const DateLocale& locale) {
  std::optional<int> year = YearValue(digits, locale);
  const int offset = locale.shortDateYearOffset;
  if (year && offset > 0 && digits.size() > 2 && *year >= kFirstEraYearRead + offset) {
    *year -= offset;
  }
  return year;
}

// Three numbers with the same separator twice, and after them a period when that is the
// separator ("20.12.2026.", "2026. 12. 20."). A first number of three or four digits is a year
// (ISO 1998-01-16); otherwise the locale's order decides.
std::optional<CivilDate> Numeric(Cursor& cursor, const DateLocale& locale) {
  std::string_view parts[3];
  std::optional<std::string_view> separator;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      const auto mark = TakeSeparator(cursor, locale);
      if (!mark || (separator && *mark != *separator)) return std::nullopt;
      separator = mark;
    }
    parts[i] = cursor.TakeRun(IsDigit);
    if (parts[i].empty()) return std::nullopt;
  }
  if (*separator == ".") cursor.TakeIf(".");
  const DateOrder order = parts[0].size() > 2 ? DateOrder::kYearMonthDay : locale.shortDateOrder;
  switch (order) {
    case DateOrder::kMonthDayYear:
      return MakeDate(NumericYear(parts[2], locale), NumberValue(parts[0]), NumberValue(parts[1]));
    case DateOrder::kDayMonthYear:
      return MakeDate(NumericYear(parts[2], locale), NumberValue(parts[1]), NumberValue(parts[0]));
    case DateOrder::kYearMonthDay:
      return MakeDate(NumericYear(parts[0], locale), NumberValue(parts[1]), NumberValue(parts[2]));
  }
  return std::nullopt;
}

bool IsMeridiem(std::string_view word) {
  for (std::string_view marker : {"am", "pm", "a", "p"}) {
    if (EqualIgnoringCase(word, marker)) return true;
  }
  return false;
}

// A time of day: "10:30", "14:05:00", "10:30 AM", "10 pm". It is checked, then ignored.
bool TakeTimeOfDay(Cursor& cursor) {
  const auto hour = TakeNumber(cursor);
  if (!hour) return false;
  int fields = 1;
  for (; fields < 3 && cursor.TakeIf(":"); ++fields) {
    const auto minutes = cursor.TakeRun(IsDigit);
    const auto value = NumberValue(minutes);
    if (!value || *value > 59) return false;
  }
  cursor.TakeBlanks();
  const std::string_view meridiem = cursor.TakeRun(IsLetter);
  if (!meridiem.empty()) {
    return IsMeridiem(meridiem) && *hour >= 1 && *hour <= 12;
  }
  return fields > 1 && *hour <= 23;
}

// The date must fill the text, but for a time of day after a blank.
bool OnlyTimeOfDayLeft(Cursor cursor) {
  if (cursor.AtEnd()) return true;
  if (!cursor.TakeBlanks()) return false;
  return TakeTimeOfDay(cursor) && cursor.AtEnd();
}

using DateForm = std::optional<CivilDate> (*)(Cursor&, const DateLocale&);

std::string FormatDate(CivilDate date, const DateLocale& locale, bool twoDigitDay) {
  if (!IsValidDate(date)) return {};
  std::string day = std::to_string(date.day);
  if (twoDigitDay && day.size() < 2) day.insert(0, 1, '0');
  std::string year = std::to_string(date.year);
  if (date.year >= 0 && year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return locale.abbreviatedMonthNames[static_cast<size_t>(date.month - 1)] + " " + day + ", " +
         year;
}

}  // namespace

std::optional<DayNumber> ParseDateText(std::string_view text, const DateLocale& locale) {
  const std::string_view trimmed = Trim(text);
  for (DateForm form : {DateForm{Numeric}, DateForm{MonthFirst}, DateForm{DayFirst}}) {
    Cursor cursor(trimmed);
    const std::optional<CivilDate> date = form(cursor, locale);
    if (date && OnlyTimeOfDayLeft(cursor)) return DayNumberFromDate(*date);
  }
  return std::nullopt;
}

std::string FormatDateShortDay(CivilDate date, const DateLocale& locale) {
  return FormatDate(date, locale, false);
}

std::string FormatDateTwoDigitDay(CivilDate date, const DateLocale& locale) {
  return FormatDate(date, locale, true);
}

}  // namespace ksv
