// The main window under the Win32 host: results and descriptions too long for their labels are
// cut on the screen, and read whole in the tooltip over them, in the history and in the model.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "mainwin/tests/MainWindowTest.h"
#include "platform/win32/Utf8.h"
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

class CutLabelsTest : public MainWindowTest {};

TEST_F(CutLabelsTest, ALongSymbolCutsTheDescriptionOfBuyStockSellCall) {
  ASSERT_NE(window_, nullptr);
  const std::string symbol = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";  // 30 characters
  (*this)["Option7"].UserClick();
  for (const auto& [box, text] : {std::pair<const char*, std::string>{"Text8", symbol},
                                  {"Text1", "Jan 5, 1998"},
                                  {"Text2", "Feb 20, 1998"},
                                  {"Text3", "50"},
                                  {"Text6", "2.50"},
                                  {"Text7", "1"},
                                  {"Text9", "55"}}) {
    (*this)[box].UserEditedText(text);
  }
  EXPECT_TRUE(TipsOf(window_).empty());
  (*this)["Command1"].UserClick();
  const std::string description = (*this)["lblID"].Text();
  ASSERT_NE(description.find(symbol + " Feb 20, 1998 calls"), std::string::npos) << description;
  EXPECT_TRUE(HasTip(window_, description));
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
