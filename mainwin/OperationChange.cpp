// Choosing a kind of transaction relabels the window, shows what the kind uses and clears the
// results; the option kinds bring up the expiration pickers.

#include "calc/ResultsTable.h"
#include "common/DateText.h"
#include "common/LeadingNumber.h"
#include "mainwin/MainForm.h"

namespace ksv {
namespace {

constexpr int kFriday = 6;  // Sunday is 1

}  // namespace

void MainForm::ClearNumbers() {
  for (const ResultFrame& frame : kResultFrames) {
    for (const ResultRow& row : frame.Rows())
      (*this)[row.value].SetText(std::string(row.clearedText));
  }
}

std::string MainForm::KindCaption() const {
  return form_["Option" + std::to_string(state_.operationCode)].Text();
}

void MainForm::ClearResults() {
  (*this)[kDescriptionLabel].SetText(KindCaption());
  ClearNumbers();
}

void MainForm::ShowSwitched(Switched group, bool flag) {
  for (std::string_view name : SwitchedControls(group)) (*this)[name].SetVisible(flag);
}

void MainForm::OperationChange(const OperationLayout& layout) {
  const bool pickersWereHidden = !(*this)["Combo1"].Visible();
  (*this)[kDescriptionLabel].SetText((*this)[layout.button].Text());
  ClearNumbers();
  for (int i = 0; i < kCaptionedCount; ++i) {
    if (layout.captions[i].empty()) continue;
    (*this)[CaptionedControl(static_cast<Captioned>(i))].SetText(std::string(layout.captions[i]));
  }
  for (int i = 0; i < kSwitchedCount; ++i) {
    if (layout.shown[i] == Shown::kLeave) continue;
    ShowSwitched(static_cast<Switched>(i), layout.shown[i] == Shown::kShow);
  }
  if (layout.shown[static_cast<int>(Switched::kPickers)] == Shown::kHide) {
    // Without the pickers the second date is the user's to type.
    (*this)["Text2"].SetText("");
  } else if (pickersWereHidden) {
    BringUpPickers();
  }
  (*this)["Text1"].SetFocus();
  state_.operationCode = layout.code;
}

// The pickers come up on next month's expiration, January of next year in December. The year
// list begins with the year of the program's start, whatever today is.
void MainForm::BringUpPickers() {
  ShowExpirationPickers(true);
  const int month = services_.clock.Today().month;
  if (month <= 11) {
    (*this)["Combo1"].SetListIndex(0);
    (*this)["Combo2"].SetListIndex(month);
  } else {
    (*this)["Combo1"].SetListIndex(1);
    (*this)["Combo2"].SetListIndex(0);
  }
  CalcThirdFriday();
}

void MainForm::CalcThirdFriday() {
  const ui::Control& years = (*this)["Combo1"];
  const ui::Control& months = (*this)["Combo2"];
  // Either picker may be chosen before the other has a selection.
  if (years.ListIndex() < 0 || months.ListIndex() < 0) return;
  const int year = static_cast<int>(LeadingNumber(years.Entries()[years.ListIndex()]));
  const int month = months.ListIndex() + 1;
  if (!IsValidDate({year, month, 1})) return;

  int fridays = 0;
  for (int day = 1; day <= 33; ++day) {
    if (Weekday(DayNumberFromDate({year, month, day})) == kFriday && ++fridays == 3) {
      (*this)["Text2"].SetText(FormatDateTwoDigitDay({year, month, day}, locale_.date));
      return;
    }
  }
}

}  // namespace ksv
