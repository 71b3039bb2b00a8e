// Every smaller window is used from the keyboard alone: Tab reaches each of its controls in
// turn and comes round again, Shift+Tab goes back, Esc closes it, and the focus is then in the
// main window again, never nowhere.

#include <algorithm>
#include <string>
#include <vector>

#include "mainwin/tests/MainWindowTest.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/tests/ControlsApart.h"

namespace ksv {
namespace {

using ui::win32::GlobalAtomText;
using ui::win32::kNameProperty;

// A combo box that can be typed in takes the focus in its edit, a window of its own inside it.
std::string NameOf(HWND hwnd) {
  auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
  if (!atom && hwnd) {
    atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(GetParent(hwnd), kNameProperty)));
  }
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
      // Roll Again waits for a roll, and Tab passes it by.
      {"mnuRoll",
       L"Roll Option",
       {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Combo1", "Combo2", "Text8",
        "Command1", "Command3"}},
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

// Once a roll is made, Tab reaches Print and Chart too, and Alt+H charts the campaign.
TEST_F(KeyboardTest, AfterARollTabReachesPrintAndChartAndAltHCharts) {
  ASSERT_NE(window_, nullptr);
  RollCoveredCall();
  HWND roll = FindWindowW(L"KsvForm", L"Roll Option");
  ASSERT_NE(roll, nullptr);
  SetForegroundWindow(roll);
  (*main_.Roll().Form())["Command1"].SetFocus();
  host_.ProcessPendingMessages();
  std::vector<std::string> reached = {NameOf(GetFocus())};
  for (int i = 0; i < 4; ++i) {
    Press(VK_TAB);
    reached.push_back(NameOf(GetFocus()));
  }
  EXPECT_EQ(reached,
            (std::vector<std::string>{"Command1", "Command2", "Command4", "Command5", "Command3"}));
  constexpr LPARAM kAltDown = LPARAM{1} << 29;
  PostMessageW(GetFocus(), WM_SYSCHAR, 'h', kAltDown | 1);
  host_.ProcessPendingMessages();
  HWND chart = FindWindowW(L"KsvForm", L"Payoff Chart");
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(IsWindowVisible(chart));
  const ui::Form* payoff = main_.Payoff().Form();
  ASSERT_NE(payoff, nullptr);
  EXPECT_NE((*payoff)["lblLegend"].Text().find("campaign after roll 1"), std::string::npos)
      << (*payoff)["lblLegend"].Text();
}

// Down and Up go through the seven kinds, each chosen as it is reached, and the focus stays in
// the group; a click on a kind still takes the focus on to the first date.
TEST_F(KeyboardTest, TheArrowKeysGoThroughTheKindsAndKeepTheFocusInTheGroup) {
  ASSERT_NE(window_, nullptr);
  const std::vector<std::string> kinds = {"Option1", "Option2", "Option7", "Option5",
                                          "Option3", "Option4", "Option6"};
  SetForegroundWindow(window_);
  (*this)["Option1"].SetFocus();
  host_.ProcessPendingMessages();
  ASSERT_EQ(NameOf(GetFocus()), "Option1");
  for (size_t i = 1; i < kinds.size(); ++i) {
    Press(VK_DOWN);
    EXPECT_EQ(NameOf(GetFocus()), kinds[i]);
    EXPECT_TRUE((*this)[kinds[i]].Value()) << kinds[i];
    EXPECT_EQ((*this)[kDescriptionLabel].Text(), (*this)[kinds[i]].Text());
  }
  Press(VK_UP);
  EXPECT_EQ(NameOf(GetFocus()), kinds[kinds.size() - 2]);
  EXPECT_TRUE((*this)[kinds[kinds.size() - 2]].Value());

  SendMessageW(GetFocus(), BM_CLICK, 0, 0);
  host_.ProcessPendingMessages();
  EXPECT_EQ(NameOf(GetFocus()), "Text1");
}

// Tab to the about box's link rings its text, not the width of the box, and Ok, the default
// button, keeps its ring meanwhile.
TEST_F(KeyboardTest, TheLinkRingsItsTextAndOkKeepsItsDefaultRing) {
  ASSERT_NE(window_, nullptr);
  (*this)["mnuAbout"].UserClick();
  host_.ProcessPendingMessages();
  HWND about = FindWindowW(L"KsvForm", L"About Kestrova");
  ASSERT_NE(about, nullptr);
  SetForegroundWindow(about);
  host_.ProcessPendingMessages();
  HWND link = ui::win32::test::ChildNamed(about, "Label4");
  HWND ok = ui::win32::test::ChildNamed(about, "Command1");
  ASSERT_TRUE(link && ok);
  RECT inside{};
  GetClientRect(link, &inside);
  const auto pixels = [&] {
    UpdateWindow(link);
    std::vector<COLORREF> seen;
    HDC dc = GetDC(link);
    for (int y = 0; y < inside.bottom; ++y) {
      for (int x = 0; x < inside.right; ++x) seen.push_back(GetPixel(dc, x, y));
    }
    ReleaseDC(link, dc);
    return seen;
  };
  const std::vector<COLORREF> unfocused = pixels();
  Press(VK_TAB);
  ASSERT_EQ(GetFocus(), link);
  const std::vector<COLORREF> focused = pixels();
  int leftmost = inside.right;
  int rightmost = -1;
  for (size_t i = 0; i < focused.size(); ++i) {
    if (focused[i] == unfocused[i]) continue;
    const int x = static_cast<int>(i % static_cast<size_t>(inside.right));
    leftmost = std::min(leftmost, x);
    rightmost = std::max(rightmost, x);
  }
  ASSERT_GE(rightmost, 0) << "no focus ring drawn";
  EXPECT_GT(leftmost, inside.right / 5) << "ring from " << leftmost << " to " << rightmost;
  EXPECT_LT(rightmost, inside.right - inside.right / 5) << "ring from " << leftmost << " to "
                                                         << rightmost;
  EXPECT_EQ(SendMessageW(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON, DLGC_DEFPUSHBUTTON);
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), ok);
  Press(VK_ESCAPE);
  EXPECT_FALSE(IsWindowVisible(about));
}

}  // namespace
}  // namespace ksv
