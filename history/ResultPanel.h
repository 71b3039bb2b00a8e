#pragma once
// The results panel of the main window read as lines of text, as the history and the printout
// report it: the frames and rows that the layout left visible, with their captions.

#include <array>
#include <string>
#include <vector>

#include "ui/Form.h"

namespace ksv {

struct ResultRow {
  const char* label;
  const char* value;
};

struct ResultFrame {
  const char* frame;
  std::array<ResultRow, 3> rows;
  int rowCount;
  // The protection frame's one row is reported whenever the frame is, whatever its label.
  bool rowsAlwaysShown;
};

inline constexpr std::array<ResultFrame, 5> kResultFrames = {{
    {"FrameStock",
     {{{"Label20", "lblStockTransactionProfit"},
       {"Label18", "lblStockProfit"},
       {"Label17", "lblStockROR"}}},
     3,
     false},
    {"FrameOption",
     {{{"Label22", "lblOptionTransactionProfit"},
       {"Label16", "lblOptionProfit"},
       {"Label15", "lblOptionROR"}}},
     3,
     false},
    {"FrameTotal",
     {{{"Label24", "lblTotalTransactionProfit"},
       {"Label14", "lblTotalProfit"},
       {"Label13", "lblTotalROR"}}},
     3,
     false},
    {"FrameLoss", {{{"Label21", "lblTransactionLoss"}, {"Label23", "lblAnnualizedLoss"}}}, 2, false},
    {"FrameProtection", {{{"Label12", "lblPercentProtection"}}}, 1, true},
}};

// "Transaction: " and the description.
std::string TransactionLine(const ui::Form& mainForm);

// A frame's lines when it is visible: five blanks and its caption, then a line for each row
// shown, the row's name, a blank and its value. Nothing for a hidden frame.
std::vector<std::string> FrameLines(const ui::Form& mainForm, const ResultFrame& frame);

}  // namespace ksv
