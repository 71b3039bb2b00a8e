#pragma once
// The calculation as a pure function of what the main window shows: reads and checks the
// boxes, works out the annualization factor and runs the selected kind of transaction.

#include "calc/Inputs.h"
#include "calc/Outcome.h"

namespace ksv {

CalcOutcome ComputeTransaction(const CalcInputs& inputs);

}  // namespace ksv
