#include "history/Printing.h"

#include "history/ResultPanel.h"

namespace ksv {

void Print(const platform::PrintDocument& document, platform::Printer& printer, ui::Host& host) {
  if (const platform::Failure failure = printer.Print(document)) {
    host.ShowMessage({*failure, "Printing Error", ui::MessageButtons::kOk,
                      ui::MessageIcon::kExclamation});
  }
}

platform::PrintDocument ResultsDocument(const ui::Form& mainForm) {
  std::vector<std::string> lines = {"", "", TransactionLine(mainForm), ""};
  for (const ResultFrame& frame : kResultFrames) {
    std::vector<std::string> block = FrameLines(mainForm, frame);
    if (block.empty()) continue;
    lines.insert(lines.end(), block.begin(), block.end());
    // The protection frame ends the document; every other frame is followed by an empty line.
    if (&frame != &kResultFrames.back()) lines.push_back("");
  }
  return {{lines}};
}

platform::PrintDocument HistoryDocument(const HistoryLines& history) {
  platform::PrintDocument document{{{"", ""}}};
  for (size_t i = 0; i < history.size(); ++i) {
    document.pages.back().push_back(history[i]);
    if ((i + 1) % kHistoryLinesPerPage == 0) document.pages.push_back({"", ""});
  }
  return document;
}

void PrintResults(const ui::Form& mainForm, platform::Printer& printer, ui::Host& host) {
  Print(ResultsDocument(mainForm), printer, host);
}

void PrintHistory(const HistoryLines& history, platform::Printer& printer, ui::Host& host) {
  Print(HistoryDocument(history), printer, host);
}

}  // namespace ksv
