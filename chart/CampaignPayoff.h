#pragma once
// The payoff chart's input for a rolled option's campaign: the run that sold the first option,
// with the roll's new option in place of the one it sold (its premium, number, strike and
// dates, which the analysis prices and checks), and what the campaign carries beside it.

#include <string>

#include "calc/Roll.h"
#include "chart/PayoffModel.h"

namespace ksv {

// The new option's boxes as the roll read them, in the user's locale.
struct NewOptionTexts {
  std::string saleDate;
  std::string expiration;
  std::string premium;
  std::string count;
  std::string strike;
};

PayoffInput CampaignPayoff(const PayoffInput& first, const RollResult& roll,
                           const NewOptionTexts& texts);

}  // namespace ksv
