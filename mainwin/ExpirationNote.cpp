#include "mainwin/ExpirationNote.h"

#include <cctype>

#include "common/DateText.h"
#include "common/ExchangeCalendar.h"
#include "common/LeadingNumber.h"

namespace ksv {
namespace {

constexpr const char* kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                         "Thursday", "Friday", "Saturday"};

std::string WeekdayName(DayNumber day) {
  return kWeekdayNames[Weekday(day) - 1];
}

std::string Capitalized(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

std::optional<std::string> ExpirationNote::Pick(const ui::Control& years, const ui::Control& months,
                                                const DateLocale& locale) {
  // Either picker may be chosen before the other has a selection.
  if (years.ListIndex() < 0 || months.ListIndex() < 0) return std::nullopt;
  const int year = static_cast<int>(LeadingNumber(years.Entries()[years.ListIndex()]));
  const int month = months.ListIndex() + 1;
  if (!IsValidDate({year, month, 1})) return std::nullopt;

  const ListedExpiration expiration = ListedExpirationOf(year, month);
  std::string text = FormatDateTwoDigitDay(DateFromDayNumber(expiration.day), locale);
  picked_.reset();
  if (expiration.closure) {
    picked_ = Picked{text, Capitalized(std::string(*expiration.closure)) + ": options expire on " +
                               WeekdayName(expiration.day)};
  }
  return text;
}

std::string ExpirationNote::For(const std::string& text, const DateLocale& locale) const {
  if (picked_ && picked_->text == text) return picked_->note;
  const std::optional<DayNumber> day = ParseDateText(text, locale);
  if (!day || IsTradingDay(*day)) return "";
  const std::optional<std::string_view> closure = ExchangeClosure(*day);
  return Capitalized(closure ? std::string(*closure) : "a " + WeekdayName(*day)) + ": no trading";
}

}  // namespace ksv
