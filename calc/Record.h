#pragma once
// A calculation as numbers, for what comes after the screen: the kind, the boxes it read as the
// user typed them, its results as values and the values it computed with.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc/Commissions.h"
#include "calc/Inputs.h"
#include "calc/Outcome.h"

namespace ksv {

struct CalcRecord {
  int16_t operationCode = 0;
  std::array<std::string, kBoxCount> texts;  // by Box; empty for a box the kind does not read
  std::vector<Result> results;
  Values values;
  Commissions fees;

  const std::string& Text(Box box) const { return texts[static_cast<int>(box)]; }
  // The value of a result, or nullptr when the kind has no such result.
  const ResultValue* Find(ResultLabel label) const;
};

// The record of a run that computed every result.
CalcRecord MakeRecord(const CalcInputs& inputs, const CalcOutcome& outcome);

}  // namespace ksv
