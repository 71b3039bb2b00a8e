#pragma once
// The Calculate button: reads the main window, runs the engine and applies its label writes in
// order, then ends the run as the engine says.

#include <cstdint>
#include <functional>

#include "calc/Commissions.h"
#include "calc/Inputs.h"
#include "calc/Record.h"
#include "common/Locale.h"
#include "ui/Form.h"

namespace ksv {

struct CalcContext {
  int16_t operationCode = 0;
  Commissions fees;
  const Locale* locale = nullptr;
  // Told of every run that wrote all its results: the history, and what shows them as numbers.
  std::function<void(const CalcRecord&)> onComputed;
  // Clears the results as choosing the kind of transaction does, for a run whose amounts are
  // too large to compute.
  std::function<void()> clearResults;
};

CalcInputs ReadInputs(const ui::Form& mainForm, const CalcContext& context);
void Calculate(ui::Form& mainForm, const CalcContext& context);

}  // namespace ksv
