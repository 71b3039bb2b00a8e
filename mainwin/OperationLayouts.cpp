#include "mainwin/OperationLayouts.h"

#include "calc/ResultsTable.h"

namespace ksv {
namespace {

constexpr Shown S = Shown::kShow;
constexpr Shown H = Shown::kHide;
constexpr Shown X = Shown::kLeave;  // inside a frame that the same operation hides

using Names = std::array<std::string_view, 4>;

struct Group {
  Names names;
  int count;
};

constexpr std::array<Group, kSwitchedCount> kGroups = {{
    {{"Frame4"}, 1},
    {{FrameOf(ResultLabel::kStockProfit).name}, 1},
    {{FrameOf(ResultLabel::kOptionProfit).name}, 1},
    {{FrameOf(ResultLabel::kTotalProfit).name}, 1},
    {{FrameOf(ResultLabel::kTransactionLoss).name}, 1},
    {{FrameOf(ResultLabel::kPercentProtection).name}, 1},
    {{"Label5", "Text3"}, 2},
    {{"Label6", "Text4"}, 2},
    {{"Label7", "Text5"}, 2},
    {{"Label11", "Text9"}, 2},
    {{RowOf(ResultLabel::kOptionROR)->name, RowOf(ResultLabel::kOptionROR)->value}, 2},
    {{"Label3", "Label4", "Combo1", "Combo2"}, 4},
}};

constexpr std::array<std::string_view, kCaptionedCount> kCaptionedControls = {
    "Label1",
    "Label2",
    "Label5",
    "Label6",
    "Label8",
    "Label11",
    FrameOf(ResultLabel::kStockProfit).name};

constexpr std::string_view kExecuted = "Stock profit if option is executed";

// clang-format off
constexpr std::array<OperationLayout, kKindCount> kLayoutRows = {{
    // Frame4 Stock Option Total Loss Prot. Price1 Price2 Shares Strike OptROR Pickers
    {CodeOf(KindCode::kStockTrade), "Option1",
     {H,     S,    H,     H,    S,   H,    S,     S,     S,     X,     X,     H},
     {"Stock Purchase Date", "Stock Sale Date", "Stock Purchase Price", "Stock Sale Price", "",
      "", "Stock profit"}},
    {CodeOf(KindCode::kCallOnStockOwned), "Option2",
     {S,     S,    S,     S,    S,   S,    S,     H,     H,     S,     S,     S},
     {"Call Purchase Date", "Call Expiration Date", "Stock Price When Call Sold", "",
      "Call Sale Price", "Option Strike Price", kExecuted}},
    {CodeOf(KindCode::kBuyCall), "Option3",
     {S,     H,    S,     H,    S,   H,    H,     S,     H,     S,     S,     S},
     {"Call Purchase Date", "Call Expiration Date", "", "Expected Stock Price at Call Expiration",
      "Call Purchase Price", "Option Strike Price", ""}},
    {CodeOf(KindCode::kSellPut), "Option4",
     {S,     H,    S,     H,    S,   H,    H,     H,     H,     S,     S,     S},
     {"Put Sale Date", "Put Expiration Date", "", "", "Put Sale Price", "Option Strike Price", ""}},
    {CodeOf(KindCode::kSellNakedCall), "Option5",
     {S,     H,    S,     H,    S,   H,    H,     H,     H,     H,     H,     S},
     {"Call Sale Date", "Call Expiration Date", "", "", "Call Sale Price", "Option Strike Price",
      ""}},
    {CodeOf(KindCode::kBuySellOption), "Option6",
     {S,     H,    S,     H,    H,   H,    H,     H,     H,     S,     S,     S},
     {"Option Purchase Date", "Option Sale Date", "", "", "Option Purchase Price",
      "Option Sale Price", ""}},
    {CodeOf(KindCode::kBuyStockSellCall), "Option7",
     {S,     S,    S,     S,    S,   S,    S,     H,     H,     S,     S,     S},
     {"Call Purchase Date", "Call Expiration Date", "Stock Price When Call Sold", "",
      "Call Sale Price", "Option Strike Price", kExecuted}},
}};
// clang-format on

constexpr bool EachRowAtItsCode() {
  for (std::size_t row = 0; row < kLayoutRows.size(); ++row) {
    if (RowOf(kLayoutRows[row].code) != row) return false;
  }
  return true;
}
static_assert(EachRowAtItsCode(), "kOperationLayouts has the row of each code at code - 1");

}  // namespace

const std::array<OperationLayout, kKindCount> kOperationLayouts = kLayoutRows;

std::span<const std::string_view> SwitchedControls(Switched group) {
  const Group& g = kGroups[static_cast<int>(group)];
  return {g.names.data(), static_cast<size_t>(g.count)};
}

std::string_view CaptionedControl(Captioned caption) {
  return kCaptionedControls[static_cast<int>(caption)];
}

}  // namespace ksv
