#include "chart/AnalysisBoxes.h"

#include <cmath>
#include <optional>

#include "calc/Kinds.h"
#include "chart/DividendList.h"
#include "common/DateText.h"
#include "common/StrictNumber.h"

namespace ksv {
namespace {

constexpr const char* kInputError = "Input error";

NumberUnit UnitOf(AnalysisBox box) {
  return box == AnalysisBox::kVolatility || box == AnalysisBox::kRate ? NumberUnit::kPercent
                                                                      : NumberUnit::kPlain;
}

struct Reader {
  const AnalysisTexts& texts;
  const TradeDays& days;
  const Locale& locale;
  std::optional<AnalysisMessage> message;

  const std::string& Text(AnalysisBox box) const { return texts[static_cast<size_t>(box)]; }
  std::string Caption(AnalysisBox box) const { return NameOf(box).caption; }

  bool Fail(AnalysisBox box, std::string text, const char* title = kInputError) {
    if (!message) message = AnalysisMessage{std::move(text), title, box};
    return false;
  }
  bool Required(AnalysisBox box) {
    return !Text(box).empty() || Fail(box, Caption(box) + " is required.", "Sorry");
  }
  // The box's number, from low to high; the box holds that and nothing else.
  std::optional<double> Number(AnalysisBox box, double low, double high, const std::string& range) {
    if (!Required(box)) return std::nullopt;
    const std::optional<double> number = StrictNumber(Text(box), locale.number, UnitOf(box));
    if (!number) {
      Fail(box, Caption(box) + " must be a number.");
      return std::nullopt;
    }
    const double value = *number;
    if (!(value >= low && value <= high)) {
      Fail(box, Caption(box) + " must be " + range);
      return std::nullopt;
    }
    return value;
  }
  std::optional<DayNumber> Date(AnalysisBox box) {
    if (!Required(box)) return std::nullopt;
    const std::optional<DayNumber> day = ParseDateText(Text(box), locale.date);
    if (!day) Fail(box, "Invalid " + Caption(box));
    return day;
  }
};

// Whole dollars of money that a chart is drawn for, as a box's price.
constexpr double kLargestDollars = 1e9;

std::optional<Money> MoneyOf(double dollars) {
  const CheckedMoney money = M(dollars);
  return money.ok() ? std::optional<Money>(money.value()) : std::nullopt;
}

}  // namespace

AnalysisTexts RunBoxes(const PayoffInput& input, const std::string& rate) {
  AnalysisTexts texts;
  const Money spot =
      PositionOf(input.operationCode).SharesToExpiration() ? input.values.p3 : input.values.k;
  if (spot > Money()) texts[static_cast<size_t>(AnalysisBox::kStockPrice)] = spot.PlainText();
  texts[static_cast<size_t>(AnalysisBox::kVolatility)] = kStandInVolatility;
  texts[static_cast<size_t>(AnalysisBox::kRate)] = rate;
  texts[static_cast<size_t>(AnalysisBox::kValueDate)] = input.texts[static_cast<int>(Box::kText1)];
  if (StrikeInAnalysis(input.operationCode) && input.values.k > Money()) {
    texts[static_cast<size_t>(AnalysisBox::kStrike)] = input.values.k.PlainText();
  }
  return texts;
}

std::variant<std::vector<Dividend>, AnalysisMessage> ReadDividendsBox(const AnalysisTexts& texts,
                                                                      std::optional<Money> spot,
                                                                      const DateLocale& dates) {
  auto read =
      ReadDividendList(texts[static_cast<size_t>(AnalysisBox::kDividends)], spot, dates);
  if (const auto* error = std::get_if<DividendError>(&read)) {
    return AnalysisMessage{"Dividend " + std::to_string(error->number) + ": " + error->text,
                           kInputError, AnalysisBox::kDividends, error->start, error->length};
  }
  return std::get<std::vector<Dividend>>(std::move(read));
}

bool StrikeInAnalysis(int16_t operationCode) {
  return PositionOf(operationCode).NakedCall();
}

std::variant<AnalysisInputs, AnalysisMessage> ReadAnalysisBoxes(const AnalysisTexts& texts,
                                                                const TradeDays& days,
                                                                const Locale& locale,
                                                                bool strike) {
  Reader r{texts, days, locale, std::nullopt};
  AnalysisInputs inputs;
  const auto spot = r.Number(AnalysisBox::kStockPrice, 0.0001, kLargestDollars,
                             "more than 0 and at most 1,000,000,000");
  if (spot) inputs.spot = *MoneyOf(*spot);
  const auto volatility = r.Number(AnalysisBox::kVolatility, 0.01, 500, "between 0.01 and 500");
  if (volatility) inputs.volatility = *volatility / 100;
  const auto rate = r.Number(AnalysisBox::kRate, kLowestRate, kHighestRate, kRateRange);
  if (rate) inputs.rate = *rate / 100;
  if (const auto day = r.Date(AnalysisBox::kValueDate)) {
    if (*day < days.first || *day > days.expiration) {
      r.Fail(AnalysisBox::kValueDate,
             r.Caption(AnalysisBox::kValueDate) +
                 " must lie between the trade's first date and its expiration date");
    }
    inputs.valuationDay = *day;
  }
  if (strike) {
    const auto typed = r.Number(AnalysisBox::kStrike, 0.0001, kLargestDollars,
                                "more than 0 and at most 1,000,000,000");
    if (typed) inputs.strike = *MoneyOf(*typed);
  }
  auto dividends = ReadDividendsBox(texts, spot ? MoneyOf(*spot) : std::nullopt, locale.date);
  if (auto* message = std::get_if<AnalysisMessage>(&dividends)) {
    if (!r.message) r.message = std::move(*message);
  } else {
    inputs.dividends = std::get<std::vector<Dividend>>(std::move(dividends));
  }
  if (r.message) return *r.message;
  return inputs;
}

}  // namespace ksv
