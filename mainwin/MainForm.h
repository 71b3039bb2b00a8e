#pragma once
// The calculator's main window: the choice of transaction, the boxes, the buttons, the results
// panel and the menus. Loading it is the program's start; closing it is the end.

#include <cstdint>

#include "chart/PayoffForm.h"
#include "common/Calendar.h"
#include "common/Locale.h"
#include "help/AboutBox.h"
#include "help/InstructionViewer.h"
#include "history/PreviousForm.h"
#include "mainwin/ExpirationNote.h"
#include "mainwin/MainControls.h"
#include "mainwin/OperationLayouts.h"
#include "mainwin/ProgramState.h"
#include "mainwin/RollForm.h"
#include "platform/Services.h"
#include "settings/CommissionForm.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

class MainForm {
 public:
  MainForm(ui::Host& host, platform::Services services, ProgramState& state);
  MainForm(const MainForm&) = delete;
  MainForm& operator=(const MainForm&) = delete;

  ui::Form& Form() { return form_; }
  InstructionViewer& Instructions() { return instructions_; }
  CommissionForm& Commissions() { return commissions_; }
  PreviousForm& History() { return previous_; }
  AboutBox& About() { return about_; }
  PayoffForm& Payoff() { return payoff_; }
  RollForm& Roll() { return roll_; }
  // Loads the window, which starts the program.
  void Start() { form_.Load(); }

  void Calculate();
  void ClearNumbers();
  // The results as choosing the current kind leaves them: cleared, under the kind's caption.
  void ClearResults();
  // The caption of the button of the kind of transaction chosen.
  std::string KindCaption() const;
  void CalcThirdFriday();

 private:
  void WireEvents();
  void Load();
  void FillPickers();
  void EmptyBoxes();

  void OperationChange(const OperationLayout& layout);
  void ShowSwitched(Switched group, bool flag);
  void ShowStockPrice1(bool flag) { ShowSwitched(Switched::kStockPrice1, flag); }
  void ShowStockPrice2(bool flag) { ShowSwitched(Switched::kStockPrice2, flag); }
  void ShowShares(bool flag) { ShowSwitched(Switched::kShares, flag); }
  void ShowStrikePrice(bool flag) { ShowSwitched(Switched::kStrikePrice, flag); }
  void ShowExpirationPickers(bool flag) { ShowSwitched(Switched::kPickers, flag); }
  void BringUpPickers();

  void TodayClick();
  void SharesChanged();
  // The note beside the pickers, for the expiration date in Text2.
  std::string DateNote() const;

  ui::Host& host_;
  platform::Services services_;
  ProgramState& state_;
  Locale locale_;
  ui::Form form_;
  MainControls controls_;
  InstructionViewer instructions_;
  CommissionForm commissions_;
  PreviousForm previous_;
  AboutBox about_;
  PayoffForm payoff_;
  RollForm roll_;
  // The record of the run the chart shows, which its analysis is kept with.
  std::optional<size_t> chartedRecord_;
  bool text1HadFocus_ = false;  // Text1HadFocus
  bool text2HadFocus_ = false;  // Text2HadFocus
  ExpirationNote expiration_;  // the date the pickers last wrote, and its note
};

}  // namespace ksv
