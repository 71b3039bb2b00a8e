#include "chart/AnalysisText.h"

#include "chart/PayoffLegend.h"
#include "common/DateText.h"
#include "common/NumberFormat.h"

namespace ksv {
namespace {

std::string Dollars(double amount, const NumberLocale& locale) {
  const CheckedMoney money = M(amount);
  return money.ok() ? Dollars(money.value(), locale) : "";
}

std::string Percent(double fraction, const NumberLocale& locale) {
  return FormatNumber(fraction * 100, "##0.0", locale) + " %";
}

std::string DateText(DayNumber day, const Locale& locale) {
  return FormatDateShortDay(DateFromDayNumber(day), locale.date);
}

std::string OptionName(int16_t code) {
  return code == 4 ? "put" : "call";
}

std::string ExerciseText(int16_t code, double chance, const NumberLocale& locale) {
  const std::string figure = Percent(chance, locale);
  switch (code) {
    case 3:
      return "Chance the calls end in the money: " + figure;
    case 4:
      return "Chance the put is assigned at expiration: " + figure;
    default:
      return "Chance the call is assigned at expiration: " + figure;
  }
}

std::string Written(const CalcOutcome& run, ResultLabel label) {
  for (const LabelWrite& write : run.writes) {
    if (write.label == label) return write.text;
  }
  return "";
}

// The trade's results as the main window shows them: the total for the covered calls, the
// option leg for a naked call.
std::string Results(const CalcOutcome& run, int16_t code) {
  if (run.end != RunEnd::kDone) return run.messageText;
  if (code == 5) {
    return "option " + Written(run, ResultLabel::kOptionTransactionProfit) + ", annualized " +
           Written(run, ResultLabel::kOptionProfit);
  }
  return "total " + Written(run, ResultLabel::kTotalTransactionProfit) + ", annualized " +
         Written(run, ResultLabel::kTotalProfit) + ", " + Written(run, ResultLabel::kTotalROR);
}

std::string ExDividendText(const ExDividendCheck& c, const Locale& locale) {
  const NumberLocale& n = locale.number;
  return "Early exercise on " + DateText(c.lastDay, locale) + ", before the " +
         Dollars(c.dividend, n) + " dividend: " + (c.likely ? "likely" : "unlikely") + " at " +
         Dollars(c.spot, n) + ", where the dividend is " + (c.likely ? "more" : "less") +
         " than the " + Dollars(c.timeValue, n) +
         " a share of time value the call keeps after the ex-date; chance " + Percent(c.chance, n);
}

std::string CalledAwayText(const ExDividendCheck& c, int16_t code, double options,
                           const Locale& locale) {
  std::string text = "Called away on " + DateText(c.lastDay, locale) + ": " +
                     Results(c.calledAway, code) + "; held to expiration: " + Results(c.held, code);
  if (code != 5)
    text += ", plus the " + Dollars(100 * options * c.dividend, locale.number) + " dividend";
  return text;
}

}  // namespace

std::string VolatilityBoxText(double volatility, const NumberLocale& locale) {
  return FormatNumber(volatility * 100, "0.00", locale);
}

std::string ImpliedVolatilityText(const ImpliedVolatility& solved, int16_t operationCode,
                                  Money premium, const NumberLocale& locale) {
  const std::string price =
      "the " + OptionName(operationCode) + " price " + Dollars(premium, locale);
  switch (solved.outcome) {
    case ImpliedVolatility::Outcome::kFound:
      return "Implied volatility " + Percent(solved.volatility, locale) + ", from " + price;
    case ImpliedVolatility::Outcome::kBelowFloor:
      return "No volatility gives " + price + ": the option is worth at least " +
             Dollars(solved.bound, locale) + ". Type a volatility.";
    case ImpliedVolatility::Outcome::kAboveCeiling:
      break;
  }
  return "No volatility gives " + price + ": the option is worth at most " +
         Dollars(solved.bound, locale) + ". Type a volatility.";
}

void WriteFigures(const AnalysisFigures& figures, int16_t operationCode, Money options,
                  const Locale& locale, FigureTexts& texts) {
  const NumberLocale& n = locale.number;
  auto at = [&](Figure figure) -> std::string& { return texts[static_cast<size_t>(figure)]; };
  at(Figure::kCurveBefore) = figures.before ? "Before expiration, on " +
                                                  DateText(figures.before->day, locale) + ": " +
                                                  BreakEvenText(figures.before->breakEvens, n)
                                            : "";
  if (figures.chances) {
    at(Figure::kChanceProfit) =
        "Chance of a profit at expiration: " + Percent(figures.chances->profit, n);
    at(Figure::kChanceExercise) = figures.chances->exercised
                                      ? ExerciseText(operationCode, *figures.chances->exercised, n)
                                      : "";
    at(Figure::kExpectedProfit) =
        "Expected profit at expiration: " + Dollars(figures.chances->expectedProfit, n);
  } else {
    at(Figure::kChanceProfit) = at(Figure::kChanceExercise) = at(Figure::kExpectedProfit) = "";
  }
  at(Figure::kExDividend) = figures.exDividend ? ExDividendText(*figures.exDividend, locale) : "";
  at(Figure::kCalledAway) =
      figures.exDividend
          ? CalledAwayText(*figures.exDividend, operationCode,
                           static_cast<double>(options.Units()) / Money::kScale, locale)
          : "";
}

}  // namespace ksv
