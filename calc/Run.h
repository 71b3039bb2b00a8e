#pragma once
// The working state of one calculation: the values read from the boxes, the results made so
// far, and the helpers each kind of transaction makes its results with.

#include <string>
#include <utility>

#include "calc/Inputs.h"
#include "calc/Outcome.h"
#include "calc/Values.h"
#include "common/Calendar.h"
#include "common/Money.h"

namespace ksv {

inline constexpr const char* kStockPriceFormat = "$###,###0.00";
inline constexpr const char* kOptionPriceFormat = "$####,###0.00";
inline constexpr const char* kCountFormat = "#####0";

// The messages of a run that could not compute its amounts.
inline constexpr const char* kTooLargeMessage = "The amounts are too large to compute.";
inline constexpr const char* kDivisionByZeroMessage =
    "An error has occurred during the calculation.\r\n"
    "This was caused by you inputting an invalid zero amount for some value,\r\n"
    "such as your commission costs or a purchase price.";

// 365 over the holding period; a period of zero days counts as one.
float AnnualizationFactor(DayNumber start, DayNumber end);

class Run {
 public:
  explicit Run(const CalcInputs& inputs) : in(inputs) {}

  const CalcInputs& in;
  Values v;
  CalcOutcome outcome;

  const Commissions& Fees() const { return in.fees; }

  void EndWithMessage(std::string text, std::string title);

  // True when none of the values failed. Otherwise the run ends as the first failure in
  // computation order asks: a message for a nonzero amount divided by zero, silence for the
  // rest.
  template <class... Ts>
  bool AllComputed(const Checked<Ts>&... values) {
    return Accept(FirstFault(values...));
  }

  // How the value reads on screen is the results table's business, not the kind's.
  void Set(ResultLabel label, ResultValue value) {
    outcome.results.push_back({label, std::move(value)});
  }

  std::string StockPrice(Money price) const;
  std::string OptionPrice(Money price) const;
  std::string Count(float count) const;

 private:
  bool Accept(Fault fault);
};

}  // namespace ksv
