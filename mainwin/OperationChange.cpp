// Choosing a kind of transaction relabels the window, shows what the kind uses and clears the
// results; the option kinds bring up the expiration pickers.

#include <array>

#include "common/DateText.h"
#include "common/LeadingNumber.h"
#include "mainwin/MainForm.h"

namespace ksv {
namespace {

struct Cleared {
  std::string_view label;
  std::string_view text;
};

constexpr std::array<Cleared, 12> kClearedNumbers = {{
    {"lblStockTransactionProfit", "$0.00"},
    {"lblStockProfit", "$0.00"},
    {"lblStockROR", "0.0%"},
    {"lblOptionTransactionProfit", "$0.00"},
    {"lblOptionProfit", "$0.00"},
    {"lblOptionROR", "0.0%"},
    {"lblTotalTransactionProfit", "$0.00"},
    {"lblTotalProfit", "$0.00"},
    {"lblTotalROR", "0.0%"},
    {"lblTransactionLoss", "$0.00"},
    {"lblAnnualizedLoss", "$0.00"},
    {"lblPercentProtection", "0.0%"},
}};

constexpr int kFriday = 6;  // Sunday is 1

}  // namespace

void MainForm::ClearNumbers() {
  for (const Cleared& cleared : kClearedNumbers) {
    (*this)[cleared.label].SetText(std::string(cleared.text));
  }
}

void MainForm::ClearResults() {
  (*this)["lblID"].SetText((*this)["Option" + std::to_string(state_.operationCode)].Text());
  ClearNumbers();
}

void MainForm::ShowSwitched(Switched group, bool flag) {
  for (std::string_view name : SwitchedControls(group)) (*this)[name].SetVisible(flag);
}

void MainForm::OperationChange(const OperationLayout& layout) {
  const bool pickersWereHidden = !(*this)["Combo1"].Visible();
  (*this)["lblID"].SetText((*this)[layout.button].Text());
  ClearNumbers();
  for (int i = 0; i < kCaptionedCount; ++i) {
    if (layout.captions[i].empty()) continue;
    (*this)[CaptionedControl(static_cast<Captioned>(i))].SetText(std::string(layout.captions[i]));
  }
  for (int i = 0; i < kSwitchedCount; ++i) {
    if (layout.shown[i] == Shown::kLeave) continue;
    ShowSwitched(static_cast<Switched>(i), layout.shown[i] == Shown::kShow);
  }
  if (layout.code == 1) {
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
