#pragma once
// The results panel, described once: the description under "Transaction:", then five frames
// of rows, each row a name on the left and a value in blue on the right. The window's layout,
// the clearing of the results, the engine's formats, the history and the printouts all read it.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ksv {

enum class ResultLabel : uint8_t {
  kID,
  kStockTransactionProfit,
  kStockProfit,
  kStockROR,
  kOptionTransactionProfit,
  kOptionProfit,
  kOptionROR,
  kTotalTransactionProfit,
  kTotalProfit,
  kTotalROR,
  kTransactionLoss,
  kAnnualizedLoss,
  kPercentProtection,
};
inline constexpr int kResultLabelCount = 13;

enum class ResultFormat : uint8_t { kText, kMoney, kPercent, kProtection };

struct ResultRow {
  ResultLabel label;
  std::string_view value;    // the label that shows the value
  std::string_view name;     // the label that names the row
  std::string_view caption;  // of the name label
  ResultFormat format;
  std::string_view designText;   // what the value shows before any run
  std::string_view clearedText;  // what clearing the results writes
};

struct ResultFrame {
  std::string_view name;
  std::string_view caption;
  int top;  // in twips, inside the Results frame
  int height;
  std::array<ResultRow, 3> rows;
  int rowCount;
  // The protection frame's one row is reported whenever the frame is, whatever its label.
  bool rowsAlwaysShown;

  std::span<const ResultRow> Rows() const { return {rows.data(), static_cast<size_t>(rowCount)}; }
};

// "Transaction:" and the description below it.
inline constexpr std::string_view kTransactionCaptionLabel = "Label19";
inline constexpr std::string_view kTransactionCaption = "Transaction:";
inline constexpr std::string_view kDescriptionLabel = "lblID";

namespace results_table {

using enum ResultLabel;
using enum ResultFormat;

constexpr ResultRow Amount(ResultLabel label, std::string_view value, std::string_view name,
                           std::string_view caption) {
  return {label, value, name, caption, kMoney, "$0.00", "$0.00"};
}

constexpr ResultRow Rate(ResultLabel label, std::string_view value, std::string_view name,
                         std::string_view caption, ResultFormat format = kPercent) {
  return {label, value, name, caption, format, "0 %", "0.0%"};
}

}  // namespace results_table

// In the order of the panel, top to bottom; rows stand 240 twips apart from 240 down.
inline constexpr std::array<ResultFrame, 5> kResultFrames = [] {
  using namespace results_table;
  return std::array<ResultFrame, 5>{{
      {"FrameStock",
       "Stock profit",
       1200,
       1095,
       {{Amount(kStockTransactionProfit, "lblStockTransactionProfit", "Label20", "Transaction"),
         Amount(kStockProfit, "lblStockProfit", "Label18", "Annualized"),
         Rate(kStockROR, "lblStockROR", "Label17", "Annualized percent")}},
       3,
       false},
      {"FrameOption",
       "Option profit",
       2400,
       1095,
       {{Amount(kOptionTransactionProfit, "lblOptionTransactionProfit", "Label22", "Transaction"),
         Amount(kOptionProfit, "lblOptionProfit", "Label16", "Annualized"),
         Rate(kOptionROR, "lblOptionROR", "Label15", "Annualized percent")}},
       3,
       false},
      {"FrameTotal",
       "Total profit if option is executed",
       3600,
       1095,
       {{Amount(kTotalTransactionProfit, "lblTotalTransactionProfit", "Label24", "Transaction"),
         Amount(kTotalProfit, "lblTotalProfit", "Label14", "Annualized"),
         Rate(kTotalROR, "lblTotalROR", "Label13", "Annualized percent")}},
       3,
       false},
      {"FrameLoss",
       "Potential Losses",
       4800,
       855,
       {{Amount(kTransactionLoss, "lblTransactionLoss", "Label21", "Transaction"),
         Amount(kAnnualizedLoss, "lblAnnualizedLoss", "Label23", "Annualized")}},
       2,
       false},
      {"FrameProtection",
       "Protection provided by call",
       5760,
       615,
       {{Rate(kPercentProtection, "lblPercentProtection", "Label12", "Percent Protection",
              kProtection)}},
       1,
       true},
  }};
}();

// The row that shows a value; nullptr for the description, which has no row.
constexpr const ResultRow* RowOf(ResultLabel label) {
  for (const ResultFrame& frame : kResultFrames) {
    for (int r = 0; r < frame.rowCount; ++r) {
      if (frame.rows[r].label == label) return &frame.rows[r];
    }
  }
  return nullptr;
}

// The label control that shows a value or the description.
constexpr std::string_view NameOf(ResultLabel label) {
  const ResultRow* row = RowOf(label);
  return row ? row->value : kDescriptionLabel;
}

constexpr const ResultFrame& FrameOf(ResultLabel label) {
  for (const ResultFrame& frame : kResultFrames) {
    for (int r = 0; r < frame.rowCount; ++r) {
      if (frame.rows[r].label == label) return frame;
    }
  }
  return kResultFrames.front();
}

}  // namespace ksv
