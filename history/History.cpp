#include "history/History.h"

#include <string_view>

#include "calc/ResultPanel.h"

namespace ksv {
namespace {

bool Append(HistoryLines& history, std::string line) {
  if (history.size() >= kMaxHistoryLines) return false;
  history.push_back(std::move(line));
  return true;
}

bool IsFrameLine(std::string_view line) {
  return line.starts_with(kFrameLineIndent);
}

}  // namespace

std::string HistoryLineReading(const HistoryLines& history, size_t index) {
  if (index >= history.size()) return {};
  const std::string& line = history[index];
  if (line.empty()) return line;
  if (IsFrameLine(line)) return line.substr(kFrameLineIndent.size());
  // A block's rows follow its frame's line; the transaction's line and the empty line that
  // ends a block stand before any frame.
  for (size_t above = index; above-- > 0 && !history[above].empty();) {
    if (IsFrameLine(history[above])) {
      return history[above].substr(kFrameLineIndent.size()) + ", " + line;
    }
  }
  return line;
}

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
