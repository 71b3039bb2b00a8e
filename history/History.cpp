#include "history/History.h"

#include "history/ResultPanel.h"

namespace ksv {
namespace {

bool Append(HistoryLines& history, std::string line) {
  if (history.size() >= kMaxHistoryLines) return false;
  history.push_back(std::move(line));
  return true;
}

}  // namespace

bool RecordComputation(const ui::Form& mainForm, HistoryLines& history, HistoryRecords& records,
                       HistoryRecord record) {
  if (!Append(history, TransactionLine(mainForm))) return false;
  records.push_back(std::move(record));
  for (const ResultFrame& frame : kResultFrames) {
    for (std::string& line : FrameLines(mainForm, frame)) {
      if (!Append(history, std::move(line))) return false;
    }
  }
  return Append(history, "");
}

bool RecordLines(const std::vector<std::string>& lines, HistoryLines& history,
                 HistoryRecords& records, HistoryRecord record) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Append(history, lines[i])) return false;
    if (i == 0) records.push_back(std::move(record));
  }
  return Append(history, "");
}

}  // namespace ksv
