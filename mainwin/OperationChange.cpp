// Choosing a kind of transaction relabels the window, shows what the kind uses and clears the
// results; the option kinds bring up the expiration pickers.

#include "mainwin/MainForm.h"

namespace ksv {
void MainForm::ClearNumbers() {
  for (const auto& [value, cleared] : controls_.clearedValues) value->SetText(std::string(cleared));
}

std::string MainForm::KindCaption() const {
  return controls_.KindButton(state_.operationCode).Text();
}

void MainForm::ClearResults() {
  controls_.lblID.SetText(KindCaption());
  ClearNumbers();
}

void MainForm::ShowSwitched(Switched group, bool flag) {
  for (ui::Control* control : controls_.switched[static_cast<int>(group)])
    control->SetVisible(flag);
}

void MainForm::OperationChange(const OperationLayout& layout) {
  const bool pickersWereHidden = !controls_.Combo1.Visible();
  controls_.lblID.SetText(controls_.KindButton(layout.code).Text());
  ClearNumbers();
  for (int i = 0; i < kCaptionedCount; ++i) {
    if (layout.captions[i].empty()) continue;
    controls_.captioned[i]->SetText(std::string(layout.captions[i]));
  }
  for (int i = 0; i < kSwitchedCount; ++i) {
    if (layout.shown[i] == Shown::kLeave) continue;
    ShowSwitched(static_cast<Switched>(i), layout.shown[i] == Shown::kShow);
  }
  if (layout.shown[static_cast<int>(Switched::kPickers)] == Shown::kHide) {
    // Without the pickers the second date is the user's to type.
    controls_.Text2.SetText("");
  } else if (pickersWereHidden) {
    BringUpPickers();
  }
  state_.operationCode = layout.code;
}

// The pickers come up on next month's expiration, January of next year in December. The year
// list begins with the year of the program's start, whatever today is.
void MainForm::BringUpPickers() {
  ShowExpirationPickers(true);
  const int month = services_.clock.Today().month;
  if (month <= 11) {
    controls_.Combo1.SetListIndex(0);
    controls_.Combo2.SetListIndex(month);
  } else {
    controls_.Combo1.SetListIndex(1);
    controls_.Combo2.SetListIndex(0);
  }
  CalcThirdFriday();
}

}  // namespace ksv
