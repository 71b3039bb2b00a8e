#pragma once
// RollForm, "Roll Option": the option sold in the main window's last calculation, bought back
// and another sold, with the whole campaign after every fee; Roll Again rolls the new option in
// its turn, each roll a line of the campaign; Print prints what the window shows, and Chart
// charts the campaign at the new expiration in the chart window. Modeless like
// the chart; it follows Calculate, and an operation change leaves it nothing to roll until the
// next run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "calc/Record.h"
#include "calc/Roll.h"
#include "chart/CampaignPayoff.h"
#include "common/Locale.h"
#include "history/HistoryRecord.h"
#include "mainwin/ExpirationNote.h"
#include "platform/Printer.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

class RollForm {
 public:
  RollForm(ui::Host& host, platform::Printer& printer, const Locale& locale);

  // The menu item: made when needed, shown without blocking.
  void Show();
  // A successful Calculate, and what the chart was given of it: its sold option starts a new
  // campaign; a kind that sells none leaves nothing to roll.
  void Follow(const CalcRecord& record, const PayoffInput& charted);
  // An operation change.
  void Clear();
  // Told of every roll made: its lines for the history, and its record.
  std::function<void(const std::vector<std::string>&, const RollRecord&)> onRolled;
  // Told to chart the campaign of the last roll, at its new expiration.
  std::function<void(const PayoffInput&)> onChart;

  // Whether there is an option to roll: what the menu item is enabled by.
  bool CanRoll() const { return campaign_.has_value(); }

  // What Print sends: what is rolled, the last roll's results and the campaign's rolls, as the
  // window shows them. Only while the window exists.
  platform::PrintDocument Document() const;

  // nullptr while the window does not exist.
  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

 private:
  void Create();
  void FillPickers();
  void Refresh();
  void Roll();
  void RollAgain();
  void Chart();
  void Tell(const RollResult& result);
  void PickExpiration();
  std::optional<RollTrades> ReadTrades();
  NewOptionTexts ReadTexts() const;
  std::string Rolling() const;
  std::string ResultLines(const RollResult& result) const;
  // The break-even, or why the campaign has none.
  std::string BreakEvenText(const RollResult& result) const;
  std::string CampaignLine(const RollResult& result) const;
  std::string Money(ksv::Money amount) const;

  ui::Host& host_;
  platform::Printer& printer_;
  const Locale& locale_;
  std::optional<Campaign> campaign_;
  int campaigns_ = 0;  // started over the program's run: the number of the one rolled
  Commissions fees_;   // of the calculation the campaign started from
  std::string symbol_;
  std::optional<RollResult> last_;    // the last roll, which Roll Again takes on
  NewOptionTexts lastTexts_;          // its new option's boxes, as read
  std::optional<PayoffInput> first_;  // the run the campaign started from, as the chart has it
  std::vector<std::string> rolls_;    // the campaign's rolls, a line each
  ExpirationNote expiration_;         // the new expiration the pickers wrote, and its note
  std::unique_ptr<ui::Form> form_;
};

}  // namespace ksv
