// The kinds of transaction and the layouts of the main window are two tables of a row per kind;
// each kind must be laid out by the row of its own code, and every box a kind insists on must be
// one that its layout shows.

#include <gtest/gtest.h>

#include <vector>

#include "calc/Kinds.h"
#include "mainwin/OperationLayouts.h"

namespace ksv {
namespace {

// The switched group that shows each box, by Box; the Option Information frame holds Text6,
// Text7 and Text9, and Text9 has its own row in it too. Text1, Text2 and Text8 are always shown.
std::vector<Switched> GroupsShowing(Box box) {
  switch (box) {
    case Box::kText3:
      return {Switched::kStockPrice1};
    case Box::kText4:
      return {Switched::kStockPrice2};
    case Box::kText5:
      return {Switched::kShares};
    case Box::kText6:
    case Box::kText7:
      return {Switched::kFrame4};
    case Box::kText9:
      return {Switched::kFrame4, Switched::kStrikePrice};
    default:
      return {};
  }
}

bool Shows(const OperationLayout& layout, Switched group) {
  return layout.shown[static_cast<int>(group)] == Shown::kShow;
}

TEST(KindTables, EachCodeHasOneKindAndOneLayoutInTheSameRow) {
  constexpr auto kLastCode = static_cast<int16_t>(kKindCount);
  for (int16_t code = 1; code <= kLastCode; ++code) {
    const Kind* kind = FindKind(code);
    ASSERT_NE(kind, nullptr) << code;
    EXPECT_EQ(kOperationLayouts[code - 1].code, code);
  }
  EXPECT_EQ(FindKind(0), nullptr);
  EXPECT_EQ(FindKind(kLastCode + 1), nullptr);
}

TEST(KindTables, EveryRequiredBoxIsShownByTheKindsLayout) {
  for (const OperationLayout& layout : kOperationLayouts) {
    const Kind& kind = *FindKind(layout.code);
    for (Box box : kind.required) {
      for (Switched group : GroupsShowing(box)) {
        EXPECT_TRUE(Shows(layout, group))
            << "kind " << layout.code << " requires Text" << static_cast<int>(box) + 1
            << " but its layout hides it";
      }
    }
    EXPECT_EQ(kind.readsOptionBoxes, Shows(layout, Switched::kFrame4)) << layout.code;
  }
}

}  // namespace
}  // namespace ksv
