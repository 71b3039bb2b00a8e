// The list of dividends the chart's analysis reads: whatever the box holds, the reading either
// names a dividend among the lines that hold something, and where its line stands, or gives at most twelve dividends of
// more than nothing, ascending by ex-date, together below the stock's price; and that list,
// written back one a line as the box shows dates and amounts, reads as itself. The first byte
// is the stock's price in dollars (0: none read).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "chart/DividendList.h"
#include "common/DateText.h"
#include "fuzz/Require.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

int LinesWithText(std::string_view text) {
  int lines = 0;
  bool seen = false;
  for (const char c : text) {
    if (c == '\n') {
      lines += seen;
      seen = false;
    } else if (!Blank(c)) {
      seen = true;
    }
  }
  return lines + seen;
}

std::string Written(const std::vector<ksv::Dividend>& dividends, const ksv::DateLocale& dates) {
  std::string text;
  for (const ksv::Dividend& dividend : dividends) {
    text += ksv::FormatDateShortDay(ksv::DateFromDayNumber(dividend.exDate), dates) + "  " +
            dividend.amount.PlainText() + "\r\n";
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const ksv::Locale locale = ksv::EnglishUnitedStates();
  const std::optional<ksv::Money> spot =
      data[0] == 0 ? std::nullopt
                   : std::optional(ksv::Money::FromUnits(int64_t{data[0]} * ksv::Money::kScale));
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto read = ksv::ReadDividendList(text, spot, locale.date);
  if (const auto* error = std::get_if<ksv::DividendError>(&read)) {
    // The line it names is where it says, a whole line of the box without its blanks.
    const bool inside = error->length > 0 && error->start + error->length <= text.size();
    const bool whole = inside && !Blank(text[error->start]) &&
                       !Blank(text[error->start + error->length - 1]) &&
                       (error->start == 0 || Blank(text[error->start - 1]));
    Require(error->number >= 1 && error->number <= LinesWithText(text) && !error->text.empty() &&
                whole,
            [&] { return Shown(text) + " names dividend " + std::to_string(error->number); });
    return 0;
  }
  const auto& dividends = std::get<std::vector<ksv::Dividend>>(read);
  int64_t total = 0;
  for (const ksv::Dividend& dividend : dividends) total += dividend.amount.Units();
  Require(dividends.size() <= ksv::kMostDividends &&
              std::all_of(dividends.begin(), dividends.end(),
                          [](const ksv::Dividend& d) { return d.amount > ksv::Money(); }) &&
              std::is_sorted(dividends.begin(), dividends.end(),
                             [](const ksv::Dividend& a, const ksv::Dividend& b) {
                               return a.exDate < b.exDate;
                             }) &&
              (!spot || total < spot->Units()),
          [&] { return Shown(text) + " reads as a list out of bounds"; });
  const std::string again = Written(dividends, locale.date);
  const auto reread = ksv::ReadDividendList(again, spot, locale.date);
  Require(std::holds_alternative<std::vector<ksv::Dividend>>(reread) &&
              std::get<std::vector<ksv::Dividend>>(reread) == dividends,
          [&] { return Shown(text) + " does not read back from " + Shown(again); });
  return 0;
}
