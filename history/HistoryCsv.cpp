#include "history/HistoryCsv.h"

#include <array>
#include <charconv>
#include <cstdio>

#include "calc/ResultText.h"
#include "calc/ResultsTable.h"
#include "ui/Form.h"

namespace ksv {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

struct InputColumn {
  Box box;
  std::string_view header;
};

// The boxes in the order a trader reads them: the dates, the symbol, the stock, the option.
constexpr std::array<InputColumn, kBoxCount> kInputColumns = {{
    {Box::kText1, "First date"},
    {Box::kText2, "Second date"},
    {Box::kText8, "Symbol"},
    {Box::kText3, "Stock price"},
    {Box::kText4, "Later stock price"},
    {Box::kText5, "Shares"},
    {Box::kText6, "Option price"},
    {Box::kText7, "Options"},
    {Box::kText9, "Strike or sale price"},
}};

std::string MadeText(const LocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.date.year, t.date.month,
                t.date.day, t.hour, t.minute, t.second);
  return text;
}

// The shortest decimal that reads back as the same single, without an exponent.
std::string PlainSingle(float value) {
  char text[64];
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
  return std::string(text, end);
}

struct PlainValue {
  std::string operator()(const std::string& text) const { return text; }
  std::string operator()(Money amount) const { return amount.PlainText(); }
  std::string operator()(float percent) const { return PlainSingle(percent); }
  std::string operator()(Special special) const { return std::string(SpecialText(special)); }
};

void AppendRow(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += CsvField(fields[i]);
  }
  csv += kLineEnd;
}

std::vector<std::string> HeaderRow() {
  std::vector<std::string> row = {"Made", "Kind", "Description"};
  for (const InputColumn& column : kInputColumns) row.emplace_back(column.header);
  for (const ResultFrame& frame : kResultFrames) {
    for (const ResultRow& result : frame.Rows()) {
      row.push_back(std::string(frame.caption) + ": " + std::string(result.caption));
    }
  }
  for (std::string_view column : kAnalysisColumns) row.emplace_back(column);
  for (std::string_view column : kRollColumns) row.emplace_back(column);
  return row;
}

void AppendRollFields(std::vector<std::string>& row, const std::optional<RollRecord>& roll) {
  if (!roll) {
    row.resize(row.size() + kRollColumns.size());
    return;
  }
  const RollResult& r = roll->result;
  row.push_back(std::to_string(roll->campaign));
  row.push_back(std::to_string(r.after.rolls));
  for (Money amount : {r.rollNet, r.expires.profit, r.exercised.profit}) {
    row.push_back(amount.PlainText());
  }
  // A campaign without a break-even leaves its field empty.
  row.push_back(r.breakEven ? r.breakEven->PlainText() : "");
  row.push_back(r.potentialLoss ? r.potentialLoss->PlainText()
                                : std::string(SpecialText(Special::kInfinite)));
}

std::vector<std::string> RecordRow(const HistoryRecord& record) {
  const CalcRecord& calc = record.calc;
  const ResultValue* description = calc.Find(ResultLabel::kID);
  std::vector<std::string> row = {
      MadeText(record.made), record.kind,
      record.roll ? record.roll->description
                  : (description ? std::visit(PlainValue{}, *description) : "")};
  for (const InputColumn& column : kInputColumns) row.push_back(calc.Text(column.box));
  for (const ResultFrame& frame : kResultFrames) {
    for (const ResultRow& result : frame.Rows()) {
      const ResultValue* value = calc.Find(result.label);
      row.push_back(value ? std::visit(PlainValue{}, *value) : "");
    }
  }
  for (size_t i = 0; i < kAnalysisColumns.size(); ++i) {
    row.push_back(i < record.analysis.size() ? record.analysis[i] : "");
  }
  AppendRollFields(row, record.roll);
  return row;
}

}  // namespace

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

std::string HistoryCsv(const HistoryRecords& records) {
  std::string csv(kByteOrderMark);
  AppendRow(csv, HeaderRow());
  for (const HistoryRecord& record : records) AppendRow(csv, RecordRow(record));
  return csv;
}

platform::Failure WriteHistoryCsv(const HistoryRecords& records, const std::string& path,
                                  platform::Files& files) {
  std::string error;
  std::unique_ptr<platform::FileWriter> writer = files.BeginReplace(path, error);
  if (!writer) return error;
  if (platform::Failure failure = writer->Write(HistoryCsv(records))) return failure;
  return writer->Commit();
}

void SaveHistory(const HistoryRecords& records, platform::Files& files, ui::Form& owner,
                 SaveFolder& folder) {
  ui::Host& host = owner.GetHost();
  const std::optional<std::string> path = host.AskSavePath(
      owner, {std::string(kHistoryCsvName), "CSV files", "csv", folder.Next(host)});
  if (!path) return;
  if (platform::Failure failure = WriteHistoryCsv(records, *path, files)) {
    host.ShowMessage({"The history could not be saved as " + *path + ".\r\n" + *failure, "Error",
                      ui::MessageButtons::kOk, ui::MessageIcon::kExclamation});
    return;
  }
  folder.Saved(*path);
}

}  // namespace ksv
