#include "calc/Run.h"

#include "common/NumberFormat.h"

namespace ksv {

float AnnualizationFactor(DayNumber start, DayNumber end) {
  if (start == end) return 365.0f;
  return static_cast<float>(365.0 / (static_cast<double>(end) - start));
}

void Run::EndWithMessage(std::string text, std::string title) {
  outcome.end = RunEnd::kMessage;
  outcome.messageText = std::move(text);
  outcome.messageTitle = std::move(title);
}

bool Run::Accept(Fault fault) {
  switch (fault) {
    case Fault::kNone:
      return true;
    case Fault::kDivideByZero:
      EndWithMessage(kDivisionByZeroMessage, "Error");
      return false;
    case Fault::kOutOfRange:
      // Half a screen of results beside the new inputs would read as the answer.
      outcome.results.clear();
      EndWithMessage(kTooLargeMessage, "Error");
      outcome.end = RunEnd::kTooLarge;
      return false;
    case Fault::kZeroByZero:
      break;
  }
  outcome.end = RunEnd::kSilent;
  return false;
}

std::string Run::StockPrice(Money price) const {
  return FormatNumber(price, kStockPriceFormat, *in.numbers);
}

std::string Run::OptionPrice(Money price) const {
  return FormatNumber(price, kOptionPriceFormat, *in.numbers);
}

std::string Run::Count(float count) const {
  return FormatNumber(count, kCountFormat, *in.numbers);
}

}  // namespace ksv
