#pragma once
// The printout of the results on the main window: the transaction, then each frame that the
// layout left visible, to the default printer.

#include "platform/Printer.h"
#include "ui/Form.h"
#include "ui/Host.h"

namespace ksv {

platform::PrintDocument ResultsDocument(const ui::Form& mainForm);

// A failure is told in a "Printing Error" box.
void PrintResults(const ui::Form& mainForm, platform::Printer& printer, ui::Host& host);

}  // namespace ksv
