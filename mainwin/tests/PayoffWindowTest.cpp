// The payoff chart can be resized, and so has the caption's minimize and maximize buttons of
// every sizable window; minimized and restored, it comes back at the size it had. Analyze is
// its default button: it shows the ring while a box has the focus, and Enter there presses it.

#include <string>

#include "mainwin/tests/MainWindowTest.h"
#include "ui/win32/tests/ControlsApart.h"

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

HWND ChildNamed(HWND window, const std::string& name) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ui::win32::test::ChildName(child) == name) return child;
  }
  return nullptr;
}

TEST_F(PayoffWindowTest, EnterInABoxAnalyzesWhatWasTyped) {
  ASSERT_NE(window_, nullptr);
  Enter({"Option2",
         {{"Text1", "Jan 5, 1998"},
          {"Text2", "Feb 4, 1998"},
          {"Text3", "48"},
          {"Text6", "2.50"},
          {"Text7", "5"},
          {"Text9", "50"}}});
  (*this)["Command1"].UserClick();
  (*this)["mnuPayoffChart"].UserClick();
  host_.ProcessPendingMessages();
  HWND chart = FindWindowW(L"KsvForm", L"Payoff Chart");
  ASSERT_NE(chart, nullptr);
  ui::Form& form = *main_.Payoff().Form();
  const std::string before = form["lblCurveBefore"].Text();
  HWND volatility = ChildNamed(chart, "txtVolatility");
  HWND analyze = ChildNamed(chart, "Command3");
  ASSERT_NE(volatility, nullptr);
  ASSERT_NE(analyze, nullptr);
  SetFocus(volatility);
  host_.ProcessPendingMessages();
  EXPECT_EQ(GetWindowLongPtrW(analyze, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
  SetWindowTextW(volatility, L"30");
  host_.ProcessPendingMessages();
  PostMessageW(volatility, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(volatility, WM_KEYUP, VK_RETURN, 0xC0000001);
  host_.ProcessPendingMessages();
  // Analyzed at 30 %, not at the 59.5 % the price implies.
  EXPECT_NE(form["lblCurveBefore"].Text(), before);
  EXPECT_EQ(form["txtVolatility"].Text(), "30");
}

}  // namespace
}  // namespace ksv
