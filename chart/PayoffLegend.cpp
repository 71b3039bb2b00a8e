#include "chart/PayoffLegend.h"

#include "common/NumberFormat.h"

namespace ksv {
namespace {

// As the results panel shows its amounts.
constexpr const char* kAmountFormat = "$#,###########0.00";

std::string Dollars(Money amount, const NumberLocale& locale) {
  return FormatNumber(amount, kAmountFormat, locale);
}

std::string ProfitPart(const Extreme& profit, const NumberLocale& locale) {
  if (profit.unlimited) return "largest profit unlimited";
  if (profit.amount.IsZero()) return "no profit";
  return "largest profit " + Dollars(profit.amount, locale);
}

std::string LossPart(const Extreme& loss, const NumberLocale& locale) {
  if (loss.unlimited) return "largest loss unlimited";
  if (loss.amount.IsZero()) return "no loss";
  return "largest loss " + Dollars(loss.amount, locale);
}

}  // namespace

std::string BreakEvenText(const std::vector<Money>& prices, const NumberLocale& locale) {
  if (prices.empty()) return "no break-even";
  std::string text = prices.size() == 1 ? "break-even " : "break-evens ";
  for (size_t i = 0; i < prices.size(); ++i) {
    if (i > 0) text += i + 1 == prices.size() ? " and " : ", ";
    text += Dollars(prices[i], locale);
  }
  return text;
}

std::string PayoffLegend(const PayoffCurve& curve, const PayoffFacts& facts,
                         const NumberLocale& locale) {
  return curve.Caption() + ": " + ProfitPart(facts.largestProfit, locale) + ", " +
         LossPart(facts.largestLoss, locale) + ", " + BreakEvenText(facts.breakEvens, locale);
}

}  // namespace ksv
