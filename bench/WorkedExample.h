#pragma once
// The inputs every Calculate benchmark uses: the stock trade of the worked example, 100 shares
// bought at 50 on Jan 5, 1998 and sold at 60 on Feb 4, 1998, with a $10 stock trade fee.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "common/Commissions.h"
#include "settings/Settings.h"

namespace ksv::bench {

inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWorkedExample = {{
    {"Text8", "XYZ"},
    {"Text1", "Jan 5, 1998"},
    {"Text2", "Feb 4, 1998"},
    {"Text3", "50"},
    {"Text4", "60"},
    {"Text5", "100"},
}};

// The sale price that the benchmarks type between presses, every other time, so that each
// press changes the labels: a host writes only the texts that change.
inline constexpr std::string_view kSalePriceBox = "Text4";
inline constexpr std::array<std::string_view, 2> kSalePrices = {"60", "61"};

// KSV.INI as the calculator writes it for the fees 10 0 0 0 0.
inline std::string WorkedExampleSettings() {
  Commissions fees;
  ReadSettingsText("10\r\n0\r\n0\r\n0\r\n0\r\n", fees);
  return SettingsFileText(fees);
}

}  // namespace ksv::bench
