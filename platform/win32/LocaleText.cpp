#include "platform/win32/LocaleText.h"

#include <string>

namespace ksv::platform {

std::vector<int> ParseGrouping(std::string_view grouping) {
  std::vector<int> sizes;
  int size = 0;
  bool inNumber = false;
  auto close = [&] {
    if (inNumber && size > 0) sizes.push_back(size);
    size = 0;
    inNumber = false;
  };
  for (char c : grouping) {
    if (c >= '0' && c <= '9') {
      if (size < 100) size = size * 10 + (c - '0');
      inNumber = true;
    } else if (c == ';') {
      // A 0 ends the list; what follows it means nothing.
      if (inNumber && size == 0) return sizes;
      close();
    }
  }
  close();
  return sizes;
}

DateOrder DateOrderFromPattern(std::string_view pattern) {
  std::string order;  // the letters d, M and y in their first appearance
  bool quoted = false;
  for (char c : pattern) {
    if (c == '\'') {
      quoted = !quoted;
    } else if (!quoted && (c == 'd' || c == 'M' || c == 'y') &&
               order.find(c) == std::string::npos) {
      order += c;
    }
  }
  const size_t day = order.find('d');
  const size_t month = order.find('M');
  const size_t year = order.find('y');
  if (day == std::string::npos || month == std::string::npos) return DateOrder::kMonthDayYear;
  if (year != std::string::npos && year < day && year < month) return DateOrder::kYearMonthDay;
  return day < month ? DateOrder::kDayMonthYear : DateOrder::kMonthDayYear;
}

int EraYearOffset(std::string_view shortDateOf2000) {
  for (size_t at = 0; at + 4 <= shortDateOf2000.size(); ++at) {
    int year = 0;
    size_t digits = 0;
    while (at + digits < shortDateOf2000.size() && digits < 5 &&
           shortDateOf2000[at + digits] >= '0' && shortDateOf2000[at + digits] <= '9') {
      year = year * 10 + (shortDateOf2000[at + digits] - '0');
      ++digits;
    }
    if (digits == 4) return year > 2000 && year < 3000 ? year - 2000 : 0;
    at += digits;
  }
  return 0;
}

}  // namespace ksv::platform
