#pragma once
// PreviousForm, "List of previous computations": the history in a list, with Print, Save...
// (the history as a CSV file) and Close.
// It is made, hidden, by the first refill of its list; History shows it.

#include <array>
#include <memory>

#include "history/History.h"
#include "history/SaveFolder.h"
#include "platform/Files.h"
#include "platform/Printer.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

class PreviousForm {
 public:
  PreviousForm(ui::Host& host, const HistoryLines& history, const HistoryRecords& records,
               platform::Printer& printer, platform::Files& files);

  // Empties the list and adds every history line, making the window first when needed.
  void FillHistoryList();
  // The History button: the refilled list, shown without blocking, at its normal size.
  void ShowHistory();

  // nullptr while the window does not exist.
  ui::Form* Form() const { return form_ && form_->Loaded() ? form_.get() : nullptr; }

 private:
  void Create();
  void Resize();

  ui::Host& host_;
  const HistoryLines& history_;
  const HistoryRecords& records_;
  platform::Printer& printer_;
  platform::Files& files_;
  std::unique_ptr<ui::Form> form_;
  // Outlives the window: a window opened again saves where the last one did.
  SaveFolder saveFolder_;
  // Looked up as the window is made: the list, then its buttons from left to right.
  ui::Control* list_ = nullptr;
  std::array<ui::Control*, 3> buttons_{};  // Print, Save..., Close
};

}  // namespace ksv
