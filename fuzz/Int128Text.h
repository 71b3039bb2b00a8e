#pragma once
// 128-bit integers, wide enough to hold any sum or product of two amounts of Money exactly,
// which the harnesses model results with, and their decimal text for messages.

#include <string>

namespace ksv::fuzz {

__extension__ typedef __int128 Int128;

inline std::string Text(Int128 value) {
  if (value == 0) return "0";
  const bool negative = value < 0;
  std::string text;
  for (; value != 0; value /= 10) {
    const int digit = static_cast<int>(value % 10);
    text.insert(text.begin(), static_cast<char>('0' + (digit < 0 ? -digit : digit)));
  }
  return negative ? "-" + text : text;
}

}  // namespace ksv::fuzz
