#pragma once
// Stand-in until a successful Calculate hands its values to a listener: the values of the
// payoff chart read again from what the run read, as the engine reads them. Called only after
// a run that succeeded, so every box it reads holds a value that fits.

#include "calc/Inputs.h"
#include "chart/PayoffModel.h"

namespace ksv {

PayoffInput PayoffInputOf(const CalcInputs& inputs);

}  // namespace ksv
