#pragma once
// The chart's interest rate, kept between runs in KSVRATE.INI beside KSV.INI (the user's own
// where the calculator is installed): one line, the rate as it was typed, in percent. KSV.INI
// itself is never touched.

#include <string>

#include "platform/Files.h"
#include "settings/SettingsPlace.h"

namespace ksv {

inline constexpr const char* kRateFileName = "KSVRATE.INI";
inline constexpr const char* kDefaultRate = "5";

// The first line of the file; the default rate when there is none or it is empty.
std::string LoadRateText(platform::Files& files, const SettingsPlace& place);

// Replaces the file whole, in one step; the failure's description otherwise.
platform::Failure SaveRateText(platform::Files& files, const SettingsPlace& place,
                               const std::string& text);

}  // namespace ksv
