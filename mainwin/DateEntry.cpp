// The aids for filling the boxes: the expiration pickers and their note, Today for the date box
// last used, and the number of options that follows the number of shares.

#include <cctype>
#include <cmath>

#include "common/DateText.h"
#include "common/ExchangeCalendar.h"
#include "common/LeadingNumber.h"
#include "common/NumberFormat.h"
#include "mainwin/MainForm.h"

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

// Listed options expire on the third Friday, or on the trading day before it where the exchange
// is closed that Friday: the pickers give the day they really expire, and the note says why.
void MainForm::CalcThirdFriday() {
  const ui::Control& years = controls_.Combo1;
  const ui::Control& months = controls_.Combo2;
  // Either picker may be chosen before the other has a selection.
  if (years.ListIndex() < 0 || months.ListIndex() < 0) return;
  const int year = static_cast<int>(LeadingNumber(years.Entries()[years.ListIndex()]));
  const int month = months.ListIndex() + 1;
  if (!IsValidDate({year, month, 1})) return;

  const ListedExpiration expiration = ListedExpirationOf(year, month);
  std::string text = FormatDateTwoDigitDay(DateFromDayNumber(expiration.day), locale_.date);
  picked_.reset();
  if (expiration.closure) {
    picked_ = PickedExpiration{text, Capitalized(std::string(*expiration.closure)) +
                                         ": options expire on " + WeekdayName(expiration.day)};
  }
  controls_.Text2.SetText(std::move(text));
}

// Text2 holds an expiration date where the pickers show; a date typed there on which the
// exchange does not trade is noted, and left to the calculation as it is.
std::string MainForm::DateNote() const {
  if (!controls_.Combo1.Visible()) return "";
  const std::string& text = controls_.Text2.Text();
  if (picked_ && picked_->text == text) return picked_->note;
  const std::optional<DayNumber> day = ParseDateText(text, locale_.date);
  if (!day || IsTradingDay(*day)) return "";
  const std::optional<std::string_view> closure = ExchangeClosure(*day);
  return Capitalized(closure ? std::string(*closure) : "a " + WeekdayName(*day)) +
         ": no trading";
}

void MainForm::TodayClick() {
  const std::string today = FormatDateShortDay(services_.clock.Today(), locale_.date);
  // The press is judged by the box last used before it: the focus that the first step moves to
  // Text2 counts from the next press on, so one press fills one box, in every host.
  const bool fillText1 = text1HadFocus_;
  const bool fillText2 = text2HadFocus_;
  if (fillText1) {
    controls_.Text1.SetText(today);
    controls_.Text2.SetFocus();
  }
  if (fillText2) controls_.Text2.SetText(today);
  if (!fillText1 && !fillText2) {
    host_.ShowMessage({"Select date box to put today's date into.", "Error"});
  }
}

// One option for every whole hundred shares, rounded toward minus infinity.
void MainForm::SharesChanged() {
  const double options = std::floor(LeadingNumber(controls_.Text5.Text()) / 100);
  // A count beyond the range of a double leaves the options as they were.
  if (!std::isfinite(options)) return;
  std::string text = PlainNumber(options + 0.0);  // + 0.0 turns -0 into 0
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  controls_.Text7.SetText(std::move(text));
}

}  // namespace ksv
