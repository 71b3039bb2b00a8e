#include "calc/Run.h"

#include "common/NumberFormat.h"

namespace ksv {
namespace {

constexpr const char* kTooLarge = "The amounts are too large to compute.";

constexpr const char* kDivisionByZero =
    "An error has occurred during the calculation.\r\n"
    "This was caused by you inputting an invalid zero amount for some value,\r\n"
    "such as your commission costs or a purchase price.";

}  // namespace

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
      EndWithMessage(kDivisionByZero, "Error");
      return false;
    case Fault::kOutOfRange:
      // Half a screen of results beside the new inputs would read as the answer.
      outcome.results.clear();
      EndWithMessage(kTooLarge, "Error");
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
