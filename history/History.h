#pragma once
// The history of computations: every successful calculation leaves a plain-text copy of the
// results it showed, and beside it its record as numbers. It lives while the program runs and
// only ever grows.

#include <string>
#include <vector>

#include "history/HistoryRecord.h"
#include "ui/Form.h"

namespace ksv {

using HistoryLines = std::vector<std::string>;

// The count of lines is a signed 16-bit number.
inline constexpr size_t kMaxHistoryLines = 32767;

// Appends one block: the transaction line, each visible frame with its visible rows, and an
// empty line. A history that reaches its limit stops there, partway through the block if need
// be; the result is then false. The record is kept with every block that the history began,
// so that the records are the calculations that the lines show.
bool RecordComputation(const ui::Form& mainForm, HistoryLines& history, HistoryRecords& records,
                       HistoryRecord record);

// A line as a screen reader says it, which hears one line at a time: a row with the caption of
// its frame before it ("Stock profit, Transaction $980.00"), any other line as it is, its
// frame's blanks left out.
std::string HistoryLineReading(const HistoryLines& history, size_t index);

}  // namespace ksv
