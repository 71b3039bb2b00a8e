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

// In the window's order, which is also the order of Tab.
enum class AnalysisBox : uint8_t {
  kStockPrice,
  kVolatility,
  kRate,
  kValueDate,
  kStrike,     // the naked call's alone, which has none in the main window
  kDividends,  // one a line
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
    {"txtValueDate", "lblValueDate", "Valuation date"},
    {"txtStrike", "lblStrike", "Strike price"},
    {"txtDividends", "lblDividends", "Dividends (ex-date and amount)"},
}};

inline const AnalysisBoxName& NameOf(AnalysisBox box) {
  return kAnalysisBoxes[static_cast<size_t>(box)];
}

using AnalysisTexts = std::array<std::string, kAnalysisBoxCount>;

struct AnalysisMessage {
  std::string text;
  std::string title;
  AnalysisBox box;  // the one to correct
  // In the box of dividends, the line of the one to correct, to be selected.
  size_t start = 0;
  size_t length = 0;
};

// Whether the kind's strike is typed in the analysis: the naked call's.
bool StrikeInAnalysis(int16_t operationCode);

// What a run fills the boxes with: the stock's price where the kind has one (else the strike),
// a stand-in volatility for the solved one to replace, the rate, the trade's first date, and
// the naked call's strike where the run has one.
inline constexpr const char* kStandInVolatility = "20";
AnalysisTexts RunBoxes(const PayoffInput& input, const std::string& rate);

// The interest rates that the rate box takes, in percent.
inline constexpr double kLowestRate = -10;
inline constexpr double kHighestRate = 100;
inline constexpr const char* kRateRange = "between -10 and 100";

// The box of dividends alone, each below `spot` where it is known (the one a trade of shares
// alone reads).
std::variant<std::vector<Dividend>, AnalysisMessage> ReadDividendsBox(const AnalysisTexts& texts,
                                                                      std::optional<Money> spot,
                                                                      const DateLocale& dates);

// The boxes' texts read against the trade's days: the inputs, or the message for the first box
// in the order above that cannot be used; the strike is read where `strike` says so. Each
// number box holds a number and nothing else (StrictNumber), a percent sign after it where its
// caption says "(%)".
std::variant<AnalysisInputs, AnalysisMessage> ReadAnalysisBoxes(const AnalysisTexts& texts,
                                                                const TradeDays& days,
                                                                const Locale& locale,
                                                                bool strike = false);

}  // namespace ksv
