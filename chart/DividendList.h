#pragma once
// The cash dividends typed into the analysis, one a line: an ex-date as the date boxes take
// it, then the amount a share, as "Mar 15, 2027  0.52". The reading names the dividend it
// stops at by its place among the lines that hold something, so that a message can say
// "Dividend 3: ...".

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "common/Calendar.h"
#include "common/Locale.h"
#include "common/Money.h"

namespace ksv {

struct Dividend {
  DayNumber exDate = 0;
  Money amount;  // a share
  friend bool operator==(const Dividend&, const Dividend&) = default;
};

// The most that a list takes: three years of a quarterly payer.
inline constexpr size_t kMostDividends = 12;

struct DividendError {
  int number = 0;  // the dividend's place, from 1
  std::string text;
  size_t start = 0;   // where its line's text begins in the box's, blanks around it left out
  size_t length = 0;  // and how long it is
};

// Ascending by ex-date, those of one day in the order typed; a dividend of 0 counts for
// nothing and is left out. `spot` is the stock's price when it could be read: together the
// dividends must stay below it.
std::variant<std::vector<Dividend>, DividendError> ReadDividendList(std::string_view text,
                                                                    std::optional<Money> spot,
                                                                    const DateLocale& dates);

}  // namespace ksv
