// The payoff chart can be resized, and so has the caption's minimize and maximize buttons of
// every sizable window; minimized and restored, it comes back at the size it had.

#include "mainwin/tests/MainWindowTest.h"

namespace ksv {
namespace {

class PayoffWindowTest : public MainWindowTest {};

TEST_F(PayoffWindowTest, TheSizableChartCanBeMinimizedAndMaximized) {
  ASSERT_NE(window_, nullptr);
  (*this)["mnuPayoffChart"].UserClick();
  host_.ProcessPendingMessages();
  HWND chart = FindWindowW(L"KsvForm", L"Payoff Chart");
  ASSERT_NE(chart, nullptr);
  const LONG_PTR style = GetWindowLongPtrW(chart, GWL_STYLE);
  for (const LONG_PTR part : {WS_THICKFRAME, WS_SYSMENU, WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) {
    EXPECT_EQ(style & part, part) << std::hex << part;
  }
  RECT shown{};
  GetWindowRect(chart, &shown);
  SendMessageW(chart, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(IsIconic(chart));
  SendMessageW(chart, WM_SYSCOMMAND, SC_RESTORE, 0);
  host_.ProcessPendingMessages();
  EXPECT_FALSE(IsIconic(chart));
  RECT restored{};
  GetWindowRect(chart, &restored);
  EXPECT_EQ(restored.right - restored.left, shown.right - shown.left);
  EXPECT_EQ(restored.bottom - restored.top, shown.bottom - shown.top);
}

}  // namespace
}  // namespace ksv
