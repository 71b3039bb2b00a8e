#pragma once
// The chart's interest rate, kept between runs in KSVRATE.INI beside KSV.INI (the user's own
// where the calculator is installed): one line, the rate as it was typed, in percent. KSV.INI
// itself is never touched.

#include <string>

#include "common/Locale.h"
#include "platform/Files.h"
#include "settings/SettingsPlace.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr const char* kRateFileName = "KSVRATE.INI";
inline constexpr const char* kDefaultRate = "5";

// The rate the file holds, as the rate box takes it; the default rate when there is no file.
// A file that cannot be read, is too large or holds anything but one rate that the box takes is
// reported once, in the kind of message a bad KSV.INI gets, and gives the default rate; it is
// left as it is.
std::string LoadRateText(platform::Files& files, const SettingsPlace& place,
                         const NumberLocale& locale, ui::Host& host);

// Replaces the file whole, in one step; the failure's description otherwise.
platform::Failure SaveRateText(platform::Files& files, const SettingsPlace& place,
                               const std::string& text);

}  // namespace ksv
