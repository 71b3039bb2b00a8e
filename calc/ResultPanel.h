#pragma once
// The results panel of the main window read as lines of text, as the history and the printout
// report it: the frames and rows that the layout left visible, with their captions.

#include <string>
#include <string_view>
#include <vector>

#include "calc/ResultsTable.h"
#include "ui/Form.h"

namespace ksv {

// "Transaction: " and the description.
std::string TransactionLine(const ui::Form& mainForm);

// What stands before a frame's caption on its line.
inline constexpr std::string_view kFrameLineIndent = "     ";

// A frame's lines when it is visible: five blanks and its caption, then a line for each row
// shown, the row's name, a blank and its value. Nothing for a hidden frame.
std::vector<std::string> FrameLines(const ui::Form& mainForm, const ResultFrame& frame);

}  // namespace ksv
