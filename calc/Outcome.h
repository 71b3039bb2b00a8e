#pragma once
// What a calculation makes: its results as values, in the order the run made them, the same
// results as the texts the labels show, and how the run ended. A failure keeps the results made
// before it.

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "calc/ResultsTable.h"
#include "calc/Values.h"
#include "common/Money.h"

namespace ksv {

// The results that are words rather than numbers.
enum class Special : uint8_t {
  kUndefined,  // a percentage of nothing earned
  kInfinite,   // the loss of a call sold without the shares
};

// The description (text), an amount, a percentage or a word.
using ResultValue = std::variant<std::string, Money, float, Special>;

struct Result {
  ResultLabel label;
  ResultValue value;
  friend bool operator==(const Result&, const Result&) = default;
};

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
  std::vector<Result> results;
  std::vector<LabelWrite> writes;  // the results as the labels show them, in the same order
  Values values;                   // what the kind computed with
  RunEnd end = RunEnd::kDone;
  std::string messageText;
  std::string messageTitle;
};

}  // namespace ksv
