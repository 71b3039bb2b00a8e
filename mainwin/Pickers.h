#pragma once
// What the expiration pickers list: the months, and how many years from the first.

#include <array>
#include <string_view>

namespace ksv {

inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
inline constexpr int kPickerYears = 11;

}  // namespace ksv
