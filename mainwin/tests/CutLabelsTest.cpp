// The main window under the Win32 host: results and descriptions too long for their labels are
// cut on the screen, and read whole in the tooltip over them (shown, for a keyboard user, as Tab
// reaches Calculate), in the history and in the model.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "mainwin/tests/MainWindowTest.h"
#include "platform/win32/Utf8.h"
#include "ui/win32/tests/Readers.h"
#include "ui/win32/tests/Tooltips.h"

namespace ksv {
namespace {

using ksv::win32::ToUtf16;
using ui::win32::test::Tip;
using ui::win32::test::TipsOf;

bool HasTip(HWND form, const std::string& text) {
  for (const Tip& tip : TipsOf(form)) {
    if (tip.text == ToUtf16(text)) return true;
  }
  return false;
}

// What the tooltip shows now without a pointer over a label (the text of its tracking tool
// while it shows), or nothing.
std::wstring ShownWithoutPointer(HWND form) {
  HWND tooltip = ui::win32::test::TooltipOf(form);
  if (!tooltip || !IsWindowVisible(tooltip)) return L"";
  for (const Tip& tip : TipsOf(form)) {
    if (tip.tracking) return tip.text;
  }
  return L"";
}

class CutLabelsTest : public MainWindowTest {
 protected:
  static constexpr const char* kSymbol = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";  // 30 characters

  // Buy stock, sell call on that symbol, typed in; calculated when `calculate`.
  void TypeLongSymbolTrade() {
    (*this)["Option7"].UserClick();
    for (const auto& [box, text] : {std::pair<const char*, const char*>{"Text8", kSymbol},
                                    {"Text1", "Jan 5, 1998"},
                                    {"Text2", "Feb 20, 1998"},
                                    {"Text3", "50"},
                                    {"Text6", "2.50"},
                                    {"Text7", "1"},
                                    {"Text9", "55"}}) {
      (*this)[box].UserEditedText(text);
    }
  }

  // As the keyboard posts it to the focus.
  void PressTab() {
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    host_.ProcessPendingMessages();
  }
};

TEST_F(CutLabelsTest, ALongSymbolCutsTheDescriptionOfBuyStockSellCall) {
  ASSERT_NE(window_, nullptr);
  TypeLongSymbolTrade();
  EXPECT_TRUE(TipsOf(window_).empty());
  (*this)["Command1"].UserClick();
  const std::string description = (*this)["lblID"].Text();
  ASSERT_NE(description.find(std::string(kSymbol) + " Feb 20, 1998 calls"), std::string::npos)
      << description;
  EXPECT_TRUE(HasTip(window_, description));
  // A screen reader reads it whole.
  EXPECT_NE(ui::win32::test::Named(ui::win32::test::ReadTree(window_), ToUtf16(description)),
            nullptr);
  // The history keeps the whole description.
  bool kept = false;
  for (const std::string& line : state_.historyLines) {
    kept = kept || line.find(description) != std::string::npos;
  }
  EXPECT_TRUE(kept);
  // Another kind clears it, and its tip with it.
  (*this)["Option1"].UserClick();
  EXPECT_FALSE(HasTip(window_, description));
}

// Tab from the last box to Calculate shows the description whole below its label, for as long
// as Calculate keeps the focus; the program's own move of the focus there does not.
TEST_F(CutLabelsTest, TabToCalculateShowsTheCutDescriptionWhole) {
  ASSERT_NE(window_, nullptr);
  TypeLongSymbolTrade();
  (*this)["Command1"].UserClick();
  const std::wstring description = ToUtf16((*this)["lblID"].Text());
  ASSERT_TRUE(HasTip(window_, (*this)["lblID"].Text()));
  (*this)["Command1"].SetFocus();
  host_.ProcessPendingMessages();
  EXPECT_EQ(ShownWithoutPointer(window_), L"");
  (*this)["Text9"].SetFocus();
  host_.ProcessPendingMessages();
  EXPECT_EQ(ShownWithoutPointer(window_), L"");
  PressTab();
  EXPECT_EQ(ShownWithoutPointer(window_), description);
  // Below the description, over the results in the window's right half.
  RECT tip{};
  GetWindowRect(ui::win32::test::TooltipOf(window_), &tip);
  RECT window{};
  GetWindowRect(window_, &window);
  EXPECT_GT(tip.left, (window.left + window.right) / 2);
  EXPECT_GT(tip.top, window.top);
  EXPECT_LT(tip.top, (window.top + window.bottom) / 2);
  // Enter there calculates again: the tip follows the new description.
  (*this)["Text8"].UserEditedText(std::string(kSymbol) + "XY");
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  EXPECT_EQ(ShownWithoutPointer(window_), ToUtf16((*this)["lblID"].Text()));
  PressTab();
  EXPECT_EQ(ShownWithoutPointer(window_), L"");
}

TEST_F(CutLabelsTest, AValueLongerThanItsLabelIsReadInItsTip) {
  // The largest amount that Money holds: "$9,999,999,999,990.1" still fits at 96 DPI.
  const std::string value = "$92,233,720,368,547,758.07";
  (*this)["lblStockProfit"].SetText(value);
  EXPECT_TRUE(HasTip(window_, value));
  EXPECT_EQ((*this)["lblStockProfit"].Text(), value);
  (*this)["lblStockProfit"].SetText("$0.00");
  EXPECT_FALSE(HasTip(window_, value));
}

}  // namespace
}  // namespace ksv
