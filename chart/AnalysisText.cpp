#include "chart/AnalysisText.h"

#include "calc/Kinds.h"
#include "calc/ResultText.h"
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
  return PositionOf(code).option == HeldOption::kSoldPut ? "put" : "call";
}

std::string ExerciseText(int16_t code, double chance, const NumberLocale& locale) {
  const std::string figure = Percent(chance, locale);
  switch (PositionOf(code).option) {
    case HeldOption::kBoughtCall:
      return "Chance the calls end in the money: " + figure;
    case HeldOption::kSoldPut:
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
  if (PositionOf(code).NakedCall()) {
    return "option " + Written(run, ResultLabel::kOptionTransactionProfit) + ", annualized " +
           Written(run, ResultLabel::kOptionProfit);
  }
  return "total " + Written(run, ResultLabel::kTotalTransactionProfit) + ", annualized " +
         Written(run, ResultLabel::kTotalProfit) + ", " + Written(run, ResultLabel::kTotalROR);
}

// Which of several dividends gives the verdict, and what the others say.
std::string WhichDividend(const ExDividendCheck& c) {
  if (c.checked == 1) return "";
  const std::string of = "dividend " + std::to_string(c.number) + " of " +
                         std::to_string(c.checked);
  if (!c.likely) return " (" + of + "; unlikely before each of the others too)";
  return " (" + of + (c.number > 1 ? "; unlikely before the earlier ones)" : ")");
}

std::string ExDividendText(const ExDividendCheck& c, const Locale& locale) {
  const NumberLocale& n = locale.number;
  return "Early exercise on " + DateText(c.lastDay, locale) + ", before the " +
         Dollars(c.dividend, n) + " dividend: " + (c.likely ? "likely" : "unlikely") + " at " +
         Dollars(c.spot, n) + ", where the dividend is " + (c.likely ? "more" : "less") +
         " than the " + Dollars(c.timeValue, n) +
         " a share of time value the call keeps after the ex-date; chance " +
         Percent(c.chance, n) + WhichDividend(c);
}

// ", plus the $750.00 dividend", ", plus the $1,500.00 of 2 dividends"; nothing for none.
std::string PlusDividends(double amount, int count, const NumberLocale& locale) {
  if (count == 0) return "";
  return ", plus the " + Dollars(amount, locale) +
         (count == 1 ? " dividend" : " of " + std::to_string(count) + " dividends");
}

std::string CalledAwayText(const ExDividendCheck& c, int16_t code, double options,
                           const Locale& locale) {
  const NumberLocale& n = locale.number;
  std::string text = "Called away on " + DateText(c.lastDay, locale) + ": " +
                     Results(c.calledAway, code);
  // A naked call's writer holds no shares, and so receives no dividend.
  const bool shares = !PositionOf(code).NakedCall();
  if (shares) text += PlusDividends(100 * options * c.receivedBefore, c.number - 1, n);
  text += "; held to expiration: " + Results(c.held, code);
  if (shares) text += PlusDividends(100 * options * c.receivedHeld, c.checked, n);
  return text;
}

// "Jan 26, 1998, Apr 27, 1998 and Jul 27, 1998"
std::string DateList(const std::vector<DayNumber>& days, const Locale& locale) {
  std::string text;
  for (size_t i = 0; i < days.size(); ++i) {
    if (i > 0) text += i + 1 == days.size() ? " and " : ", ";
    text += DateText(days[i], locale);
  }
  return text;
}

std::string NotCountedText(const std::vector<NotCounted>& dividends, int16_t code,
                           const Locale& locale) {
  std::vector<DayNumber> before;
  std::vector<DayNumber> after;
  for (const NotCounted& dividend : dividends) {
    (dividend.afterEnd ? after : before).push_back(dividend.dividend.exDate);
  }
  std::string text;
  if (!before.empty()) {
    text += DateList(before, locale) + " (ex on or before the " +
            (PositionOf(code).StockTrade() ? "purchase" : "first") + " date)";
  }
  if (!after.empty()) {
    if (!text.empty()) text += ", ";
    text += DateList(after, locale) +
            (PositionOf(code).StockTrade() ? " (ex after the sale)" : " (ex after expiration)");
  }
  return text;
}

std::string WithDividendsText(const ResultsWithDividends& with, int16_t code,
                              const Locale& locale) {
  const NumberLocale& n = locale.number;
  const std::string notCounted =
      with.notCounted.empty() ? "" : "not counted: " + NotCountedText(with.notCounted, code, locale);
  if (with.counted.empty()) {
    return "No dividend counted: " + NotCountedText(with.notCounted, code, locale);
  }
  std::vector<DayNumber> counted;
  for (const Dividend& dividend : with.counted) counted.push_back(dividend.exDate);
  const bool shares = PositionOf(code).StockTrade();
  std::string text =
      std::string("With dividends, ") + (shares ? "profit " : "total ") +
      ResultText({ResultLabel::kTotalTransactionProfit, with.total}, n) + ", annualized " +
      ResultText({ResultLabel::kTotalProfit, with.annualized}, n) + ", " +
      ResultText({ResultLabel::kTotalROR, with.percent}, n) + ": the " +
      Dollars(with.received, n) + (with.counted.size() == 1 ? " dividend ex " : " of dividends ex ") +
      DateList(counted, locale);
  if (!notCounted.empty()) text += "; " + notCounted;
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
             Dollars(solved.bound, locale) + " at any volatility. Type a volatility.";
    case ImpliedVolatility::Outcome::kAboveCeiling:
      break;
  }
  // A call may be worth up to the stock: the highest volatility is only as far as the search
  // goes.
  return "No volatility gives " + price + ": that is more than the option is worth at 500 % (" +
         Dollars(solved.bound, locale) + "). Type a volatility.";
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
  at(Figure::kWithDividends) =
      figures.withDividends ? WithDividendsText(*figures.withDividends, operationCode, locale) : "";
  at(Figure::kExDividend) = figures.exDividend ? ExDividendText(*figures.exDividend, locale) : "";
  at(Figure::kCalledAway) =
      figures.exDividend
          ? CalledAwayText(*figures.exDividend, operationCode,
                           static_cast<double>(options.Units()) / Money::kScale, locale)
          : "";
}

}  // namespace ksv
