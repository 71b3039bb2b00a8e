// The calculator's sizable windows made as small as the user can make them, at 96, 144 and 192
// DPI: their controls stay apart and inside. The chart keeps the least size it always had.

#include <gtest/gtest.h>
#include <windows.h>

#include "mainwin/tests/MainWindowTest.h"
#include "ui/win32/tests/ControlsApart.h"

namespace ksv {
namespace {

using ui::win32::test::ControlsStayApart;
using ui::win32::test::MoveToDpi;
using ui::win32::test::SizeDownBelowLeast;

class SizableWindowsTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  HWND Open(const char* opener, const wchar_t* caption) {
    (*this)[opener].UserClick();
    host_.ProcessPendingMessages();
    HWND window = FindWindowW(L"KsvForm", caption);
    if (window) MoveToDpi(window, GetParam());
    host_.ProcessPendingMessages();
    return window;
  }

  HWND OpenHistory() {
    Enter({"Option1", {{"Text8", "XYZ"}, {"Text1", "Jan 5, 1998"}, {"Text2", "Feb 4, 1998"},
                       {"Text3", "50"}, {"Text4", "60"}, {"Text5", "100"}}});
    (*this)["Command1"].UserClick();
    return Open("Command4", L"List of previous computations");
  }
};

TEST_P(SizableWindowsTest, TheHistoryKeepsItsListAndButtonsApart) {
  HWND history = OpenHistory();
  ASSERT_NE(history, nullptr);
  SizeDownBelowLeast(history);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ControlsStayApart(history)) << GetParam() << " DPI";
}

TEST_P(SizableWindowsTest, ThePayoffChartKeepsItsLeastSize) {
  HWND chart = Open("mnuPayoffChart", L"Payoff Chart");
  ASSERT_NE(chart, nullptr);
  SizeDownBelowLeast(chart);
  RECT outer{};
  GetWindowRect(chart, &outer);
  const ui::Size least = *main_.Payoff().Form()->Spec().minimumSize;
  EXPECT_EQ(outer.right - outer.left, ui::TwipsToPixels(least.width, GetParam()));
  EXPECT_EQ(outer.bottom - outer.top, ui::TwipsToPixels(least.height, GetParam()));
  EXPECT_TRUE(ControlsStayApart(chart)) << GetParam() << " DPI";
}

INSTANTIATE_TEST_SUITE_P(Dpis, SizableWindowsTest, ::testing::Values(96, 144, 192));

}  // namespace
}  // namespace ksv
