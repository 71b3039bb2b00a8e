#pragma once
// The two printouts: the results on the main window, and the whole history, page by page.
// Both go to the default printer and report their own failures.

#include "history/History.h"
#include "platform/Printer.h"
#include "ui/Form.h"

namespace ksv {

// History lines on a page, below its two empty lines.
inline constexpr size_t kHistoryLinesPerPage = 55;

platform::PrintDocument ResultsDocument(const ui::Form& mainForm);
platform::PrintDocument HistoryDocument(const HistoryLines& history);

// Prints a document on the printer; a failure is told in a "Printing Error" box.
void Print(const platform::PrintDocument& document, platform::Printer& printer, ui::Host& host);

void PrintResults(const ui::Form& mainForm, platform::Printer& printer, ui::Host& host);
void PrintHistory(const HistoryLines& history, platform::Printer& printer, ui::Host& host);

}  // namespace ksv
