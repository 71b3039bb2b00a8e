#include "history/Printing.h"

namespace ksv {

void Print(const platform::PrintDocument& document, platform::Printer& printer, ui::Host& host) {
  if (const platform::Failure failure = printer.Print(document)) {
    host.ShowMessage({*failure, "Printing Error", ui::MessageButtons::kOk,
                      ui::MessageIcon::kExclamation});
  }
}

platform::PrintDocument HistoryDocument(const HistoryLines& history) {
  platform::PrintDocument document{{{"", ""}}};
  for (size_t i = 0; i < history.size(); ++i) {
    document.pages.back().push_back(history[i]);
    if ((i + 1) % kHistoryLinesPerPage == 0) document.pages.push_back({"", ""});
  }
  return document;
}

void PrintHistory(const HistoryLines& history, platform::Printer& printer, ui::Host& host) {
  Print(HistoryDocument(history), printer, host);
}

}  // namespace ksv
