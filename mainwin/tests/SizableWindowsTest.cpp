// The calculator's sizable windows made as small as the user can make them, at 96, 144 and 192
// DPI: their controls stay apart and inside, the history's list shows whole lines and scrolls
// sideways only when a line is wider. The chart keeps its least size, where every text and box
// of its analysis is whole.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "mainwin/tests/MainWindowTest.h"
#include "platform/win32/Utf8.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/TextWrap.h"
#include "ui/win32/tests/ControlsApart.h"
#include "ui/win32/tests/Tooltips.h"
#include "ui/win32/tests/WindowPicture.h"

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

  // A few calculations, then the history window at the test's DPI.
  HWND OpenHistory(int calculations) {
    for (int i = 0; i < calculations; ++i) {
      Enter({"Option1", {{"Text8", "XYZ"}, {"Text1", "Jan 5, 1998"}, {"Text2", "Feb 4, 1998"},
                         {"Text3", "50"}, {"Text4", "60"}, {"Text5", "100"}}});
      (*this)["Command1"].UserClick();
    }
    return Open("Command4", L"List of previous computations");
  }

  static HWND ListOf(HWND history) { return FindWindowExW(history, nullptr, L"LISTBOX", nullptr); }

  // A covered call whose dividend goes ex before expiration, analysed on the chart at the
  // test's DPI: its longest figures, the early exercise's verdict and the called-away results.
  HWND OpenAnalysedChart() {
    Enter({"Option7",
           {{"Text1", "Jan 5, 1998"},
            {"Text2", "Feb 4, 1998"},
            {"Text3", "52"},
            {"Text6", "4.00"},
            {"Text7", "5"},
            {"Text9", "50"}}});
    (*this)["Command1"].UserClick();
    HWND chart = Open("mnuPayoffChart", L"Payoff Chart");
    if (!chart) return nullptr;
    ui::Form& form = *main_.Payoff().Form();
    form["txtDividends"].UserEditedText("Jan 26, 1998  1.50");
    form["txtValueDate"].UserEditedText("Jan 26, 1998");
    form["Command3"].UserClick();
    host_.ProcessPendingMessages();
    EXPECT_FALSE(form["lblExDividend"].Text().empty());
    EXPECT_FALSE(form["lblCalledAway"].Text().empty());
    return chart;
  }

  static bool ShowsSidewaysBar(HWND list) {
    return (GetWindowLongPtrW(list, GWL_STYLE) & WS_HSCROLL) != 0;
  }
};

TEST_P(SizableWindowsTest, TheHistoryKeepsItsListAndButtonsApart) {
  HWND history = OpenHistory(1);
  ASSERT_NE(history, nullptr);
  SizeDownBelowLeast(history);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ControlsStayApart(history)) << GetParam() << " DPI";
}

// However tall the window, the list shows whole lines: its inside is a number of entries.
TEST_P(SizableWindowsTest, TheHistoryListShowsOnlyWholeLines) {
  HWND history = OpenHistory(4);
  ASSERT_NE(history, nullptr);
  HWND list = ListOf(history);
  ASSERT_NE(list, nullptr);
  const auto entry = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  ASSERT_GT(entry, 0);
  RECT outer{};
  GetWindowRect(history, &outer);
  for (int taller = 0; taller < 2 * entry; taller += 3) {
    SetWindowPos(history, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + taller, SWP_NOMOVE | SWP_NOZORDER);
    host_.ProcessPendingMessages();
    RECT inside{};
    GetClientRect(list, &inside);
    EXPECT_EQ(inside.bottom % entry, 0) << GetParam() << " DPI, " << taller << " taller";
    EXPECT_TRUE(ControlsStayApart(history)) << GetParam() << " DPI, " << taller << " taller";
  }
}

// The sideways bar shows while a line is wider than the list, and only then: small, the
// transaction's line is wider; maximized, every line fits, also after the window was small.
TEST_P(SizableWindowsTest, TheHistoryListScrollsSidewaysOnlyWhenALineIsWider) {
  HWND history = OpenHistory(1);
  ASSERT_NE(history, nullptr);
  HWND list = ListOf(history);
  ASSERT_NE(list, nullptr);
  const struct {
    const char* what;
    WPARAM command;  // SC_MAXIMIZE or SC_RESTORE, and then the least size for the latter
    bool bar;
  } steps[] = {
      {"maximized", SC_MAXIMIZE, false},
      {"small", SC_RESTORE, true},
      {"maximized again", SC_MAXIMIZE, false},
  };
  for (const auto& step : steps) {
    SendMessageW(history, WM_SYSCOMMAND, step.command, 0);
    if (step.command == SC_RESTORE) SizeDownBelowLeast(history);
    host_.ProcessPendingMessages();
    RECT inside{};
    GetClientRect(list, &inside);
    const auto extent = static_cast<int>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0));
    EXPECT_EQ(extent > inside.right, step.bar) << GetParam() << " DPI, " << step.what;
    EXPECT_EQ(ShowsSidewaysBar(list), step.bar) << GetParam() << " DPI, " << step.what;
  }
}

// At its least size the list shows three entries at least, and its scroll bar has whole
// arrows and a thumb to drag.
TEST_P(SizableWindowsTest, TheHistoryAtItsLeastSizeShowsThreeEntriesAndAWorkingScrollBar) {
  HWND history = OpenHistory(6);
  ASSERT_NE(history, nullptr);
  SizeDownBelowLeast(history);
  SetForegroundWindow(history);
  host_.ProcessPendingMessages();
  UpdateWindow(history);
  ui::win32::test::SaveWindowPicture(history, "history-least-" + std::to_string(GetParam()));
  HWND list = ListOf(history);
  ASSERT_NE(list, nullptr);
  const auto entry = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  RECT inside{};
  GetClientRect(list, &inside);
  EXPECT_GE(inside.bottom, 3 * entry) << GetParam() << " DPI, entries of " << entry;
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  ASSERT_TRUE(GetScrollBarInfo(list, OBJID_VSCROLL, &bar));
  const int barHeight = bar.rcScrollBar.bottom - bar.rcScrollBar.top;
  const int arrow = GetSystemMetricsForDpi(SM_CYVSCROLL, static_cast<UINT>(GetParam()));
  const int thumb = bar.xyThumbBottom - bar.xyThumbTop;
  EXPECT_GT(thumb, 0) << GetParam() << " DPI, bar " << barHeight;
  EXPECT_GE(barHeight, 2 * arrow + thumb) << GetParam() << " DPI, thumb " << thumb;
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

HWND ChildNamed(HWND window, const std::string& name) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ui::win32::test::ChildName(child) == name) return child;
  }
  return nullptr;
}

// The width the box's text takes in its own font, against the width its edit field writes in.
bool BoxTextFits(HWND box) {
  const std::wstring text = ksv::win32::ToUtf16(ksv::win32::WindowText(box));
  RECT format{};
  SendMessageW(box, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  HDC dc = GetDC(box);
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(box, dc);
  return size.cx <= format.right - format.left;
}

// The analysed chart's figures show whole at the least size, and so do the dates in their boxes.
// A label the window had to cut carries a tooltip.
TEST_P(SizableWindowsTest, ThePayoffChartShowsEveryTextWholeAtItsLeastSize) {
  HWND chart = OpenAnalysedChart();
  ASSERT_NE(chart, nullptr);
  SizeDownBelowLeast(chart);
  host_.ProcessPendingMessages();
  for (const ui::win32::test::Tip& tip : ui::win32::test::TipsOf(chart)) {
    ADD_FAILURE() << GetParam() << " DPI: cut \"" << ksv::win32::ToUtf8(tip.text) << "\"";
  }
  for (const char* name : {"txtStockPrice", "txtVolatility", "txtRate", "txtValueDate"}) {
    HWND box = ChildNamed(chart, name);
    ASSERT_NE(box, nullptr) << name;
    EXPECT_TRUE(BoxTextFits(box)) << GetParam() << " DPI: " << name << " cuts "
                                  << ksv::win32::WindowText(box);
  }
  EXPECT_TRUE(ControlsStayApart(chart)) << GetParam() << " DPI";
}

// From the least width to a wide one, each figure is as many lines high as its text breaks
// into: none cut, and no blank line under one.
TEST_P(SizableWindowsTest, ThePayoffChartsFiguresTakeTheLinesTheirTextsTake) {
  HWND chart = OpenAnalysedChart();
  ASSERT_NE(chart, nullptr);
  ui::Form& form = *main_.Payoff().Form();
  const int dpi = GetParam();
  LOGFONTW logFont = ui::win32::LogFontFor(form["lblExDividend"].Spec().font, dpi);
  HFONT font = CreateFontIndirectW(&logFont);
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  const int line = ui::win32::LineHeightOf(dc);
  RECT outer{};
  SizeDownBelowLeast(chart);
  GetWindowRect(chart, &outer);
  for (int wider = 0; wider <= 1200 * dpi / 96; wider += 29 * dpi / 96) {
    SetWindowPos(chart, nullptr, 0, 0, outer.right - outer.left + wider, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    host_.ProcessPendingMessages();
    for (const char* name : kFigureLabels) {
      const ui::Control& figure = form[name];
      if (figure.Text().empty()) continue;
      const int width = ui::TwipsToPixels(figure.Bounds().width, dpi);
      const int height = ui::TwipsToPixels(figure.Bounds().height, dpi);
      const auto lines = static_cast<int>(
          ui::win32::WrapAtBlanks(dc, ksv::win32::ToUtf16(figure.Text()), width).size());
      EXPECT_LE(lines * line, height) << dpi << " DPI, " << wider << " px wider: " << name;
      EXPECT_LT(height - lines * line, line) << dpi << " DPI, " << wider << " px wider: " << name;
    }
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Dpis, SizableWindowsTest, ::testing::Values(96, 144, 192));


}  // namespace
}  // namespace ksv
