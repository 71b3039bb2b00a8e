#include "mainwin/MainForm.h"

#include <string>

#include "calc/Calculate.h"
#include "mainwin/Uninstall.h"
#include "history/History.h"
#include "mainwin/MainFormLayout.h"
#include "mainwin/Pickers.h"
#include "mainwin/ResultsPrintout.h"
#include "settings/Settings.h"
#include "ui/CenterForm.h"

namespace ksv {
MainForm::MainForm(ui::Host& host, platform::Services services, ProgramState& state)
    : host_(host),
      services_(services),
      state_(state),
      form_(host, MainFormSpec(), MainFormControls()),
      controls_(form_),
      instructions_(host, services.files, state.programFolder),
      commissions_(form_, state.commissions, state.settings, services.files, instructions_),
      previous_(host, state.historyLines, state.historyRecords, services.printer, services.files),
      about_(host, services.launcher, state.programFolder, state.versionText),
      payoff_(host, services.printer, services.files, state.settings, locale_),
      roll_(host, services.printer, locale_) {
  WireEvents();
}

void MainForm::WireEvents() {
  form_.onLoad = [this] { Load(); };
  // Closing the main window ends the program at once, whatever else is open.
  form_.onClose = [this] { host_.EndProgram(); };
  controls_.mnuExit.onClick = [this] { host_.EndProgram(); };
  controls_.mnuUninstallKestrova.onClick = [this] {
    StartUninstaller(state_.windowsFolder, services_.launcher, host_);
  };
  controls_.mnuAbout.onClick = [this] { about_.Show(); };
  controls_.mnuPayoffChart.onClick = [this] { payoff_.Show(); };
  controls_.mnuRoll.onClick = [this] { roll_.Show(); };
  roll_.onRolled = [this](const std::vector<std::string>& lines, const RollRecord& roll) {
    HistoryRecord kept{services_.clock.Now(), "Roll option", CalcRecord{}, {}, roll};
    if (RecordLines(lines, state_.historyLines, state_.historyRecords, std::move(kept))) {
      previous_.FillHistoryList();
    }
  };
  // The campaign's chart is of no calculation in the history: its analysis stays with none.
  roll_.onChart = [this](const PayoffInput& campaign) {
    chartedRecord_.reset();
    payoff_.Chart(campaign);
    payoff_.Show();
  };
  payoff_.OnAnalysed([this](const std::vector<std::string>& columns) {
    if (chartedRecord_ && *chartedRecord_ < state_.historyRecords.size()) {
      state_.historyRecords[*chartedRecord_].analysis = columns;
    }
  });
  controls_.mnuCommissions.onClick = [this] { commissions_.Open(); };
  controls_.mnuInstructions.onClick = [this] {
    instructions_.ShowInstructions("What Kestrova Does", "");
  };
  controls_.Command1.onClick = [this] { Calculate(); };
  controls_.Command3.onClick = [this] { TodayClick(); };
  controls_.Command2.onClick = [this] { PrintResults(form_, services_.printer, host_); };
  controls_.Command4.onClick = [this] { previous_.ShowHistory(); };
  for (const OperationLayout& layout : kOperationLayouts) {
    controls_.KindButton(layout.code).onClick = [this, &layout] {
      OperationChange(layout);
      // A click takes the user on to the first date; the arrow keys stay in the group, so
      // that a keyboard user can go through the kinds.
      if (!controls_.KindButton(layout.code).ChosenByArrowKey()) controls_.Text1.SetFocus();
      payoff_.Clear();
      roll_.Clear();
      controls_.mnuRoll.SetEnabled(false);
    };
  }
  // The labels say "Year" and "Month" beside the date they set; a reader hears what they set.
  controls_.Combo1.SetReadAs("Expiration year", "");
  controls_.Combo2.SetReadAs("Expiration month", "");
  controls_.Combo1.onClick = [this] { CalcThirdFriday(); };
  controls_.Combo2.onClick = [this] { CalcThirdFriday(); };
  controls_.Text1.onGotFocus = [this] {
    text1HadFocus_ = true;
    text2HadFocus_ = false;
  };
  controls_.Text2.onGotFocus = [this] {
    text2HadFocus_ = true;
    text1HadFocus_ = false;
  };
  controls_.Text5.onChange = [this] { SharesChanged(); };
  controls_.Text2.onChange = [this] { controls_.lblDateNote.SetText(DateNote()); };
}

void MainForm::Load() {
  state_.windowsFolder = FindFolders(services_.folders);
  state_.programFolder = services_.folders.ProgramFolder();
  state_.settings = FindSettingsPlace(state_.programFolder, services_.folders);
  LoadSettings(state_.settings, state_.commissions, services_.files, host_);
  state_.versionText = services_.version.VersionText();
  locale_ = services_.regional.UserLocale();
  FillPickers();
  EmptyBoxes();
  // Nothing to roll before a calculation has sold an option.
  controls_.mnuRoll.SetEnabled(false);
  state_.operationCode = CodeOf(KindCode::kStockTrade);
  ui::CenterForm(form_);
  // The first kind's layout before the window first shows, so that it is the first one drawn.
  controls_.KindButton(state_.operationCode).SetValue(true);
  form_.Show();
  host_.ProcessPendingMessages();
  controls_.Text1.SetFocus();
  // Every start without fees counts as a first one.
  if (state_.commissions.AllZero()) {
    instructions_.ShowInstructions("Setting up Kestrova", "The main screen");
  }
}

void MainForm::FillPickers() {
  const int year = services_.clock.Today().year;
  for (int i = 0; i < kPickerYears; ++i) controls_.Combo1.AddEntry(std::to_string(year + i));
  for (std::string_view month : kMonthNames) controls_.Combo2.AddEntry(std::string(month));
}

void MainForm::EmptyBoxes() {
  // In this order: emptying Text5 writes 0 into Text7, which is then emptied too.
  for (ui::Control* box : controls_.boxes) box->SetText("");
}

void MainForm::Calculate() {
  CalcContext context;
  context.operationCode = state_.operationCode;
  context.fees = state_.commissions;
  context.locale = &locale_;
  // A full history takes no more, and then the list is not refreshed either.
  context.onComputed = [this](const CalcRecord& record) {
    // The results came in together: a reader hears of them once, by their description.
    controls_.lblID.Announce();
    HistoryRecord kept{services_.clock.Now(), KindCaption(), record};
    const bool recorded =
        RecordComputation(form_, state_.historyLines, state_.historyRecords, std::move(kept));
    if (recorded) previous_.FillHistoryList();
    // The chart's analysis of this run, made while it shows it, goes with the run's record.
    chartedRecord_ =
        recorded ? std::optional<size_t>(state_.historyRecords.size() - 1) : std::nullopt;
    const PayoffInput charted{record.operationCode, record.values, record.fees, KindCaption(),
                              record.texts};
    payoff_.Chart(charted);
    roll_.Follow(record, charted);
    controls_.mnuRoll.SetEnabled(roll_.CanRoll());
  };
  context.clearResults = [this] { ClearResults(); };
  ksv::Calculate(form_, context);
}

}  // namespace ksv
