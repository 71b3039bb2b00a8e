#include "chart/DividendList.h"

#include <algorithm>

#include "common/DateText.h"
#include "common/StrictNumber.h"

namespace ksv {
namespace {

// Whole dollars of a dividend a share, as the boxes' prices are bounded.
constexpr double kLargestAmount = 1e9;

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

struct Line {
  std::string_view date;
  std::string_view amount;
};

// The amount is the last word; the ex-date, which has blanks of its own, is what stands before
// it, a comma or semicolon between them allowed.
Line Split(std::string_view line) {
  size_t at = line.size();
  while (at > 0 && !Blank(line[at - 1])) --at;
  std::string_view date = Trimmed(line.substr(0, at));
  while (!date.empty() && (date.back() == ',' || date.back() == ';')) date.remove_suffix(1);
  return {Trimmed(date), line.substr(at)};
}

struct Reader {
  std::optional<Money> spot;
  const DateLocale& dates;
  std::vector<Dividend> read;
  Money total;

  // Empty when the line reads; otherwise what is wrong with it.
  std::string Add(std::string_view text) {
    if (ParseDateText(text, dates)) return "type its amount a share after the ex-date";
    const Line line = Split(text);
    if (line.date.empty()) return "type its ex-date, then its amount a share (Mar 15, 2027  0.52)";
    const std::optional<DayNumber> day = ParseDateText(line.date, dates);
    if (!day) return "Invalid ex-dividend date";
    // A number and nothing else: "$0.52", "0.52abc" or a word would otherwise read as a
    // number in front, or as 0, and change or drop the dividend unseen.
    const std::optional<double> number = StrictNumber(line.amount, NumberLocale{});
    if (!number) return "its amount a share must be a number, as 0.52";
    const double amount = *number;
    if (!(amount >= 0 && amount <= kLargestAmount)) {
      return "its amount a share must be 0 or more and at most 1,000,000,000";
    }
    const Money money = M(amount).value();
    if (money.IsZero()) return "";
    total = Money::FromUnits(total.Units() + money.Units());
    if (spot && total >= *spot) return "the dividends up to this one must total less than the stock price";
    if (read.size() == kMostDividends) {
      return "at most " + std::to_string(kMostDividends) + " dividends can be analyzed";
    }
    read.push_back({*day, money});
    return "";
  }
};

}  // namespace

std::variant<std::vector<Dividend>, DividendError> ReadDividendList(std::string_view text,
                                                                    std::optional<Money> spot,
                                                                    const DateLocale& dates) {
  Reader reader{spot, dates, {}, Money()};
  int number = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find('\n'), rest.size());
    const std::string_view line = Trimmed(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
    if (line.empty()) continue;
    ++number;
    std::string wrong = reader.Add(line);
    if (!wrong.empty()) {
      return DividendError{number, std::move(wrong), static_cast<size_t>(line.data() - text.data()),
                           line.size()};
    }
  }
  std::stable_sort(reader.read.begin(), reader.read.end(),
                   [](const Dividend& a, const Dividend& b) { return a.exDate < b.exDate; });
  return std::move(reader.read);
}

}  // namespace ksv
