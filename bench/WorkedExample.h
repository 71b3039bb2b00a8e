#pragma once
// The inputs every Calculate benchmark uses: the stock trade of the worked example, 100 shares
// bought at 50 on Jan 5, 1998 and sold at 60 on Feb 4, 1998, with a $10 stock trade fee.

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "calc/Commissions.h"
#include "calc/Kinds.h"
#include "chart/PayoffModel.h"
#include "common/Money.h"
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

// A worked example of each kind of transaction: its option button, its boxes, and the box
// that a benchmark changes between presses, with the two texts it alternates.
struct KindExample {
  std::string_view name;
  std::string_view button;
  std::array<std::pair<std::string_view, std::string_view>, 6> boxes;
  std::string_view changedBox;
  std::array<std::string_view, 2> changes;
};

inline constexpr std::array<KindExample, kKindCount> kKindExamples = {{
    {"buy and sell stock", "Option1",
     {{{"Text1", "Jan 5, 1998"}, {"Text2", "Feb 4, 1998"}, {"Text3", "50"}, {"Text4", "60"},
       {"Text5", "100"}, {"Text8", "XYZ"}}},
     "Text4", {"60", "61"}},
    {"sell a call on stock owned", "Option2",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text3", "48"}, {"Text6", "2.50"},
       {"Text7", "5"}, {"Text9", "50"}}},
     "Text9", {"50", "51"}},
    {"buy a call", "Option3",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text4", "56"}, {"Text6", "2.50"},
       {"Text7", "5"}, {"Text9", "50"}}},
     "Text4", {"56", "57"}},
    {"sell a put", "Option4",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text6", "1.50"}, {"Text7", "5"},
       {"Text9", "45"}, {"Text8", "XYZ"}}},
     "Text9", {"45", "46"}},
    {"sell a naked call", "Option5",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text6", "1.00"}, {"Text7", "5"},
       {"Text9", "55"}, {"Text8", "XYZ"}}},
     "Text6", {"1.00", "1.10"}},
    {"buy and sell an option", "Option6",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text6", "2.00"}, {"Text7", "5"},
       {"Text9", "3.50"}, {"Text8", "XYZ"}}},
     "Text9", {"3.50", "3.60"}},
    {"buy stock, sell a call", "Option7",
     {{{"Text1", "Dec 17, 1997"}, {"Text2", "Jan 16, 1998"}, {"Text3", "48"}, {"Text6", "2.50"},
       {"Text7", "5"}, {"Text9", "50"}}},
     "Text9", {"50", "51"}},
}};

// A row left out would be an empty example that measures nothing.
constexpr bool EveryKindHasAnExample() {
  for (const KindExample& example : kKindExamples) {
    if (example.button.empty() || example.changedBox.empty()) return false;
  }
  return true;
}
static_assert(EveryKindHasAnExample(), "kKindExamples has a worked example of each kind");

// KSV.INI for the fees of the examples of every kind: 10, 15, 1.25, 15 and .75.
inline std::string AllKindsSettings() {
  Commissions fees;
  ReadSettingsText("10\r\n15\r\n1.25\r\n15\r\n.75\r\n", fees);
  return SettingsFileText(fees);
}

// KSV.INI as the calculator writes it for the fees 10 0 0 0 0.
inline std::string WorkedExampleSettings() {
  Commissions fees;
  ReadSettingsText("10\r\n0\r\n0\r\n0\r\n0\r\n", fees);
  return SettingsFileText(fees);
}

// The payoff chart's worked example, which its benchmark and its tests draw: the covered call
// of stock bought at 48 and calls of strike 50 sold at 2.50, with the fees of AllKindsSettings.
inline PayoffInput CoveredCallPayoff() {
  const auto amount = [](double value) { return M(value).value(); };
  PayoffInput in{CodeOf(KindCode::kCallOnStockOwned),
                 {},
                 {amount(10), amount(15), amount(1.25), amount(15), amount(0.75)},
                 "Sell call on stock you own"};
  in.values.p3 = amount(48);
  in.values.q = amount(2.5);
  in.values.o = 5;
  in.values.n = amount(5);
  in.values.k = amount(50);
  in.texts = {"Jan 5, 1998", "Feb 4, 1998", "48", "", "", "2.50", "5", "XYZ", "50"};
  return in;
}

}  // namespace ksv::bench
