#include "common/DateText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ksv {
namespace {

// Years of two digits or fewer are windowed; longer ones are taken as written and must lie
// in this range.
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;
constexpr size_t kMaxNumberDigits = 4;

enum class TokenKind { kNumber, kWord, kSpace, kMark };

struct Token {
  TokenKind kind;
  std::string_view text;
};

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
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class Pred>
size_t RunLength(std::string_view text, Pred belongs) {
  size_t length = 0;
  while (length < text.size() && belongs(text[length])) ++length;
  return length;
}

// Runs of blanks, digits and letters; every other character is a mark of its own, except the
// locale's date separator, which stays whole even when it is longer than one character.
std::vector<Token> Tokenize(std::string_view text, std::string_view localeSeparator) {
  const bool separatorIsMark = !localeSeparator.empty() && !IsBlank(localeSeparator[0]) &&
                               !IsDigit(localeSeparator[0]) && !IsLetter(localeSeparator[0]);
  std::vector<Token> tokens;
  while (!text.empty()) {
    Token token{TokenKind::kMark, text.substr(0, 1)};
    if (IsBlank(text[0])) {
      token = {TokenKind::kSpace, text.substr(0, RunLength(text, IsBlank))};
    } else if (IsDigit(text[0])) {
      token = {TokenKind::kNumber, text.substr(0, RunLength(text, IsDigit))};
    } else if (IsLetter(text[0])) {
      token = {TokenKind::kWord, text.substr(0, RunLength(text, IsLetter))};
    } else if (separatorIsMark && text.starts_with(localeSeparator)) {
      token.text = text.substr(0, localeSeparator.size());
    }
    tokens.push_back(token);
    text.remove_prefix(token.text.size());
  }
  return tokens;
}

class Cursor {
 public:
  explicit Cursor(const std::vector<Token>& tokens) : tokens_(tokens) {}

  bool AtEnd() const { return index_ == tokens_.size(); }
  bool Next(TokenKind kind) const { return !AtEnd() && tokens_[index_].kind == kind; }
  bool NextIs(TokenKind kind, std::string_view text) const {
    return Next(kind) && tokens_[index_].text == text;
  }
  std::string_view Take() { return tokens_[index_++].text; }
  // Takes the next token when it is of this kind.
  std::optional<std::string_view> TakeIf(TokenKind kind) {
    if (!Next(kind)) return std::nullopt;
    return Take();
  }

 private:
  const std::vector<Token>& tokens_;
  size_t index_ = 0;
};

std::optional<int> NumberValue(std::string_view digits) {
  if (digits.empty() || digits.size() > kMaxNumberDigits) return std::nullopt;
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

std::optional<int> TakeNumber(Cursor& cursor) {
  const auto digits = cursor.TakeIf(TokenKind::kNumber);
  return digits ? NumberValue(*digits) : std::nullopt;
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
  const auto digits = cursor.TakeIf(TokenKind::kNumber);
  return digits ? YearValue(*digits, locale) : std::nullopt;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool MatchesName(std::string_view word, std::string_view name) {
  // Some locales abbreviate with a period ("janv."); the period is a mark, not part of a word.
  if (name.ends_with('.')) name.remove_suffix(1);
  return !name.empty() && EqualIgnoringAsciiCase(word, name);
}

std::optional<int> TakeMonthName(Cursor& cursor, const DateLocale& locale) {
  const auto word = cursor.TakeIf(TokenKind::kWord);
  if (!word) return std::nullopt;
  for (const auto* names : {&locale.monthNames, &locale.abbreviatedMonthNames}) {
    for (size_t i = 0; i < names->size(); ++i) {
      if (MatchesName(*word, (*names)[i])) return static_cast<int>(i) + 1;
    }
  }
  return std::nullopt;
}

// Between the parts of a date with a month name: blanks, one punctuation mark, or both
// ("Jan 16, 1998", "16-Jan-1998", "Jan. 16 1998").
bool TakeGap(Cursor& cursor) {
  bool taken = cursor.TakeIf(TokenKind::kSpace).has_value();
  for (std::string_view mark : {",", ".", "-", "/"}) {
    if (cursor.NextIs(TokenKind::kMark, mark)) {
      cursor.Take();
      taken = true;
      break;
    }
  }
  return cursor.TakeIf(TokenKind::kSpace).has_value() || taken;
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

bool IsDateSeparator(std::string_view mark, const DateLocale& locale) {
  return mark == "/" || mark == "-" || mark == "." || mark == locale.dateSeparator;
}

// Three numbers with the same separator twice. A first number of three or four digits is a
// year (ISO 1998-01-16); otherwise the locale's order decides.
std::optional<CivilDate> Numeric(Cursor& cursor, const DateLocale& locale) {
  std::string_view parts[3];
  std::string_view separator;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      const auto mark = cursor.TakeIf(TokenKind::kMark);
      if (!mark || !IsDateSeparator(*mark, locale)) return std::nullopt;
      if (i == 2 && *mark != separator) return std::nullopt;
      separator = *mark;
    }
    const auto number = cursor.TakeIf(TokenKind::kNumber);
    if (!number) return std::nullopt;
    parts[i] = *number;
  }
  const DateOrder order = parts[0].size() > 2 ? DateOrder::kYearMonthDay : locale.shortDateOrder;
  switch (order) {
    case DateOrder::kMonthDayYear:
      return MakeDate(YearValue(parts[2], locale), NumberValue(parts[0]), NumberValue(parts[1]));
    case DateOrder::kDayMonthYear:
      return MakeDate(YearValue(parts[2], locale), NumberValue(parts[1]), NumberValue(parts[0]));
    case DateOrder::kYearMonthDay:
      return MakeDate(YearValue(parts[0], locale), NumberValue(parts[1]), NumberValue(parts[2]));
  }
  return std::nullopt;
}

bool IsMeridiem(std::string_view word) {
  for (std::string_view marker : {"am", "pm", "a", "p"}) {
    if (EqualIgnoringAsciiCase(word, marker)) return true;
  }
  return false;
}

// A time of day: "10:30", "14:05:00", "10:30 AM", "10 pm". It is checked, then ignored.
bool TakeTimeOfDay(Cursor& cursor) {
  const auto hour = TakeNumber(cursor);
  if (!hour) return false;
  int fields = 1;
  for (; fields < 3 && cursor.NextIs(TokenKind::kMark, ":"); ++fields) {
    cursor.Take();
    const auto value = TakeNumber(cursor);
    if (!value || *value > 59) return false;
  }
  cursor.TakeIf(TokenKind::kSpace);
  const auto meridiem = cursor.TakeIf(TokenKind::kWord);
  if (meridiem) {
    return IsMeridiem(*meridiem) && *hour >= 1 && *hour <= 12;
  }
  return fields > 1 && *hour <= 23;
}

// The date must fill the text, but for a time of day after a blank.
bool OnlyTimeOfDayLeft(Cursor cursor) {
  if (cursor.AtEnd()) return true;
  if (!cursor.TakeIf(TokenKind::kSpace)) return false;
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
  const std::vector<Token> tokens = Tokenize(Trim(text), locale.dateSeparator);
  for (DateForm form : {DateForm{Numeric}, DateForm{MonthFirst}, DateForm{DayFirst}}) {
    Cursor cursor(tokens);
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
