#pragma once
// The printout of the whole history, page by page, and the one way every printout goes to the
// default printer and reports its own failure.

#include "history/History.h"
#include "platform/Printer.h"
#include "ui/Form.h"

namespace ksv {

// History lines on a page, below its two empty lines.
inline constexpr size_t kHistoryLinesPerPage = 55;

platform::PrintDocument HistoryDocument(const HistoryLines& history);

// Prints a document on the printer; a failure is told in a "Printing Error" box.
void Print(const platform::PrintDocument& document, platform::Printer& printer, ui::Host& host);

void PrintHistory(const HistoryLines& history, platform::Printer& printer, ui::Host& host);

}  // namespace ksv
