#include "chart/PayoffLegend.h"

#include "common/NumberFormat.h"

namespace ksv {
namespace {

// As the results panel shows its amounts.
constexpr const char* kAmountFormat = "$#,###########0.00";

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

std::string Dollars(Money amount, const NumberLocale& locale) {
  return FormatNumber(amount, kAmountFormat, locale);
}

std::string BreakEvenText(const std::vector<Money>& prices, const NumberLocale& locale) {
  if (prices.empty()) return "no break-even";
  std::string text = prices.size() == 1 ? "break-even " : "break-evens ";
  for (size_t i = 0; i < prices.size(); ++i) {
    if (i > 0) text += i + 1 == prices.size() ? " and " : ", ";
    text += Dollars(prices[i], locale);
  }
  return text;
}

namespace {

// "a loss up to $45.56, a profit from there on"
std::string Stretches(const PayoffCurve& curve, const std::vector<Money>& breakEvens,
                      const NumberLocale& locale) {
  const CheckedMoney atZero = curve.ProfitAt(Money());
  bool losing = atZero.ok() && atZero.value() < Money();
  std::string text;
  for (Money price : breakEvens) {
    text += std::string(losing ? "a loss" : "a profit") + " up to " + Dollars(price, locale) + ", ";
    losing = !losing;
  }
  return text + (losing ? "a loss" : "a profit") +
         (breakEvens.empty() ? " throughout" : " from there on");
}

}  // namespace

std::string PayoffDescription(const PayoffCurve& curve, const PayoffFacts& facts,
                              const NumberLocale& locale) {
  std::string text = curve.Kind().priceAxis + " from " + Dollars(Money(), locale) + " to " +
                     Dollars(facts.rangeEnd, locale) + ": " +
                     Stretches(curve, facts.breakEvens, locale) + ". ";
  std::string extremes =
      ProfitPart(facts.largestProfit, locale) + ", " + LossPart(facts.largestLoss, locale) + ".";
  extremes[0] = static_cast<char>(extremes[0] - 'a' + 'A');
  return text + extremes;
}

std::string PayoffMarksDescription(const PayoffCurve& curve, const PayoffFacts& facts,
                                   const std::optional<std::string>& beforeDay,
                                   const std::vector<Money>& beforeBreakEvens,
                                   const NumberLocale& locale) {
  std::string text;
  const std::optional<Money> marked = curve.MarkedPrice();
  if (marked && !(*marked < Money()) && !(facts.rangeEnd < *marked)) {
    text += curve.Kind().markName + " " + Dollars(*marked, locale) + ", marked by a dashed line.";
  }
  if (beforeDay) {
    if (!text.empty()) text += ' ';
    text += "Before expiration, on " + *beforeDay + ", a dotted curve: " +
            BreakEvenText(beforeBreakEvens, locale) + ".";
  }
  return text;
}

std::string PayoffLegend(const PayoffCurve& curve, const PayoffFacts& facts,
                         const NumberLocale& locale) {
  const std::string dividends =
      curve.Dividends().IsZero() ? "" : ", with " + Dollars(curve.Dividends(), locale) + " of dividends";
  return curve.Caption() + dividends + ": " + ProfitPart(facts.largestProfit, locale) + ", " +
         LossPart(facts.largestLoss, locale) + ", " + BreakEvenText(facts.breakEvens, locale);
}

}  // namespace ksv
