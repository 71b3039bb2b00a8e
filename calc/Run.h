#pragma once
// The working state of one calculation: the values read from the boxes, the label writes made
// so far, and the helpers each kind of transaction writes its results with.

#include <string>
#include <utility>

#include "calc/Inputs.h"
#include "calc/Outcome.h"
#include "common/Money.h"

namespace ksv {

struct Values {
  Money p3;      // Text3
  Money p4;      // Text4
  double s = 0;  // Text5, the number of shares
  Money k;       // Text9
  Money q;       // Text6
  float o = 0;   // Text7, the number of options
  Money n;       // the number of options as money
  float a = 0;   // the annualization factor
  Money mA;      // the annualization factor as money: what annualized amounts are scaled by
};

inline constexpr const char* kMoneyFormat = "$#,###########0.00";
inline constexpr const char* kPercentFormat = "#####0.0";
inline constexpr const char* kProtectionFormat = "#,###0.0";
inline constexpr const char* kStockPriceFormat = "$###,###0.00";
inline constexpr const char* kOptionPriceFormat = "$####,###0.00";
inline constexpr const char* kCountFormat = "#####0";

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

  void Write(ResultLabel label, std::string text) {
    outcome.writes.push_back({label, std::move(text)});
  }
  void WriteMoney(ResultLabel label, Money amount);
  void WritePercent(ResultLabel label, float percent);
  void WriteProtection(ResultLabel label, float percent);

  std::string StockPrice(Money price) const;
  std::string OptionPrice(Money price) const;
  std::string Count(float count) const;

 private:
  bool Accept(Fault fault);
};

}  // namespace ksv
