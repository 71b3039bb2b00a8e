#pragma once
// What a calculation does to the screen: the label writes in the order they are made, and how
// the run ended. A failure keeps the writes made before it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

inline constexpr std::array<std::string_view, 13> kResultLabelNames = {
    "lblID",          "lblStockTransactionProfit",  "lblStockProfit",
    "lblStockROR",    "lblOptionTransactionProfit", "lblOptionProfit",
    "lblOptionROR",   "lblTotalTransactionProfit",  "lblTotalProfit",
    "lblTotalROR",    "lblTransactionLoss",         "lblAnnualizedLoss",
    "lblPercentProtection",
};

inline std::string_view NameOf(ResultLabel label) {
  return kResultLabelNames[static_cast<int>(label)];
}

struct LabelWrite {
  ResultLabel label;
  std::string text;
  friend bool operator==(const LabelWrite&, const LabelWrite&) = default;
};

enum class RunEnd : uint8_t {
  kDone,     // every result written; the history is told
  kMessage,  // a message box ends the run
  kSilent,   // zero divided by zero ends the run without a word
  // An amount, a percentage or a count beyond what it can hold: no result is written, the
  // results are cleared and a message says why.
  kTooLarge,
};

struct CalcOutcome {
  std::vector<LabelWrite> writes;
  RunEnd end = RunEnd::kDone;
  std::string messageText;
  std::string messageTitle;
};

}  // namespace ksv
