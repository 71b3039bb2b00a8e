#pragma once
// The history as a CSV file for a spreadsheet: a header row, then a row per calculation with
// when it was made, its kind, its description, the boxes as typed, each result as a plain
// number, the payoff chart's analysis of the run, and last the figures of a roll. RFC 4180 quoting,
// UTF-8 with a byte-order mark, CR LF line ends.

#include <string>
#include <string_view>

#include "history/HistoryRecord.h"
#include "history/SaveFolder.h"
#include "platform/Files.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr std::string_view kHistoryCsvName = "Kestrova history.csv";

std::string HistoryCsv(const HistoryRecords& records);

// A field as RFC 4180 writes it: quoted, with its quotes doubled, when it holds a comma, a
// quote or a line break.
std::string CsvField(std::string_view text);

// Writes the file whole or not at all; the failure, when there is one, in the system's words.
platform::Failure WriteHistoryCsv(const HistoryRecords& records, const std::string& path,
                                  platform::Files& files);

// The Save button of the history: asks where, opening in `folder`'s choice, writes, and
// reports a failure once; a file written tells `folder` where the next one goes.
void SaveHistory(const HistoryRecords& records, platform::Files& files, ui::Form& owner,
                 SaveFolder& folder);

}  // namespace ksv
