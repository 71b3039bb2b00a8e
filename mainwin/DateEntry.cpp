// The aids for filling the boxes: the expiration pickers and their note, Today for the date box
// last used, and the number of options that follows the number of shares.

#include <cmath>

#include "common/DateText.h"
#include "common/LeadingNumber.h"
#include "common/NumberFormat.h"
#include "mainwin/MainForm.h"

namespace ksv {

// Listed options expire on the third Friday, or on the trading day before it where the exchange
// is closed that Friday: the pickers give the day they really expire, and the note says why.
void MainForm::CalcThirdFriday() {
  std::optional<std::string> text =
      expiration_.Pick(controls_.Combo1, controls_.Combo2, locale_.date);
  if (text) controls_.Text2.SetText(std::move(*text));
}

// Text2 holds an expiration date where the pickers show; a date typed there on which the
// exchange does not trade is noted, and left to the calculation as it is.
std::string MainForm::DateNote() const {
  if (!controls_.Combo1.Visible()) return "";
  return expiration_.For(controls_.Text2.Text(), locale_.date);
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
