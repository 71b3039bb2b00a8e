#include "mainwin/ResultsPrintout.h"

#include <string>
#include <vector>

#include "calc/ResultPanel.h"
#include "history/Printing.h"

namespace ksv {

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

void PrintResults(const ui::Form& mainForm, platform::Printer& printer, ui::Host& host) {
  Print(ResultsDocument(mainForm), printer, host);
}

}  // namespace ksv
