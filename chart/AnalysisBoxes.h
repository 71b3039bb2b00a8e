#pragma once
// The analysis inputs of the chart window as typed: the boxes, the captions of the labels that
// name them (which name them in the messages too), and reading them into the model's inputs,
// with the program's kind of message for the first box that cannot be read.

#include <array>
#include <string>
#include <variant>

#include "chart/PayoffAnalysis.h"
#include "common/Locale.h"

namespace ksv {

enum class AnalysisBox : uint8_t {
  kStockPrice,
  kVolatility,
  kRate,
  kDividend,
  kExDate,
  kValueDate
};
inline constexpr int kAnalysisBoxCount = 6;

struct AnalysisBoxName {
  const char* box;
  const char* label;
  const char* caption;
};

inline constexpr std::array<AnalysisBoxName, kAnalysisBoxCount> kAnalysisBoxes = {{
    {"txtStockPrice", "lblStockPrice", "Stock price"},
    {"txtVolatility", "lblVolatility", "Volatility (%)"},
    {"txtRate", "lblRate", "Interest rate (%)"},
    {"txtDividend", "lblDividend", "Dividend a share"},
    {"txtExDate", "lblExDate", "Ex-dividend date"},
    {"txtValueDate", "lblValueDate", "Valuation date"},
}};

inline const AnalysisBoxName& NameOf(AnalysisBox box) {
  return kAnalysisBoxes[static_cast<size_t>(box)];
}

using AnalysisTexts = std::array<std::string, kAnalysisBoxCount>;

struct AnalysisMessage {
  std::string text;
  std::string title;
  AnalysisBox box;  // the one to correct
};

// What a run fills the boxes with: the stock's price where the kind has one (else the strike),
// a stand-in volatility for the solved one to replace, the rate, the trade's first date.
inline constexpr const char* kStandInVolatility = "20";
AnalysisTexts RunBoxes(const PayoffInput& input, const std::string& rate);

// The interest rates that the rate box takes, in percent.
inline constexpr double kLowestRate = -10;
inline constexpr double kHighestRate = 100;
inline constexpr const char* kRateRange = "between -10 and 100";

// The boxes' texts read against the trade's days: the inputs, or the message for the first box
// in the order above that cannot be used. Each number box holds a number and nothing else
// (StrictNumber), a percent sign after it where its caption says "(%)".
std::variant<AnalysisInputs, AnalysisMessage> ReadAnalysisBoxes(const AnalysisTexts& texts,
                                                                const TradeDays& days,
                                                                const Locale& locale);

}  // namespace ksv
