// Every smaller window is used from the keyboard alone: Tab reaches each of its controls in
// turn and comes round again, Shift+Tab goes back, Esc closes it, and the focus is then in the
// main window again, never nowhere.

#include <string>
#include <vector>

#include "mainwin/tests/MainWindowTest.h"
#include "ui/win32/AutomationNames.h"

namespace ksv {
namespace {

using ui::win32::GlobalAtomText;
using ui::win32::kNameProperty;

std::string NameOf(HWND hwnd) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
  return atom ? GlobalAtomText(atom) : "(unnamed)";
}

class KeyboardTest : public MainWindowTest {
 protected:
  // As the keyboard posts it to the focus; with Shift held for Shift+Tab.
  void Press(WPARAM key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    host_.ProcessPendingMessages();
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
  }
};

TEST_F(KeyboardTest, TabReachesEveryControlOfEachWindowAndEscReturnsToTheMainWindow) {
  ASSERT_NE(window_, nullptr);
  Enter({"Option2",
         {{"Text1", "Dec 17, 1997"},
          {"Text2", "Jan 16, 1998"},
          {"Text3", "48"},
          {"Text6", "2.50"},
          {"Text7", "5"},
          {"Text9", "50"}}});
  (*this)["Command1"].UserClick();
  struct Window {
    const char* opener;  // a menu item or a button of the main window
    const wchar_t* title;
    std::vector<std::string> tabOrder;  // from the control that has the focus when it opens
  };
  const std::vector<Window> windows = {
      {"mnuAbout", L"About Kestrova", {"Command1", "Label4"}},
      // The read-only text lets Tab go, as it does Enter and Esc.
      {"mnuInstructions", L"Kestrova Help", {"Text1", "Command1"}},
      {"Command4", L"List of previous computations", {"List1", "Command2", "Command3", "Command1"}},
      {"mnuPayoffChart",
       L"Payoff Chart",
       // The strike is the naked call's alone; the dividends' box lets Tab go, keeping Enter
       // for its next line.
       {"txtStockPrice", "txtVolatility", "txtRate", "txtValueDate", "txtDividends", "Command1",
        "Command3", "Command2"}},
      {"mnuCommissions",
       L"Commission Information Form",
       {"Text1", "Text2", "Text3", "Text4", "Text5", "Command1", "Command3", "Command2"}},
  };
  for (const Window& w : windows) {
    SCOPED_TRACE(w.opener);
    (*this)[w.opener].UserClick();
    host_.ProcessPendingMessages();
    HWND hwnd = FindWindowW(L"KsvForm", w.title);
    ASSERT_NE(hwnd, nullptr);
    SetForegroundWindow(hwnd);
    host_.ProcessPendingMessages();
    std::vector<std::string> reached = {NameOf(GetFocus())};
    for (size_t i = 0; i < w.tabOrder.size(); ++i) {
      Press(VK_TAB);
      reached.push_back(NameOf(GetFocus()));
    }
    std::vector<std::string> round = w.tabOrder;
    round.push_back(w.tabOrder.front());
    EXPECT_EQ(reached, round);
    Press(VK_TAB, true);
    EXPECT_EQ(NameOf(GetFocus()), w.tabOrder.back());
    Press(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(hwnd));
    HWND focus = GetFocus();
    EXPECT_TRUE(focus && IsChild(window_, focus)) << NameOf(focus);
  }
}

}  // namespace
}  // namespace ksv
