// The keys that the dialog manager gives meaning to, posted as the keyboard posts them and
// run through the host's own message pump.

#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

constexpr LPARAM kAltDown = LPARAM{1} << 29;

class DialogKeysTest : public HostTest {
 protected:
  void Post(HWND to, UINT message, WPARAM key, LPARAM flags = 1) {
    PostMessageW(to, message, key, flags);
    host_.ProcessPendingMessages();
  }
  // A key pressed with Shift held, as the dialog manager reads Shift from the key state.
  void PostShifted(HWND to, WPARAM key) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    Post(to, WM_KEYDOWN, key);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
  }
  // The buttons that show the default ring, by name.
  std::string Ringed() {
    std::string ringed;
    for (const char* name : {"Command1", "Command2"}) {
      if ((GetWindowLongW(Native(name), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
        ringed += (ringed.empty() ? "" : " ") + std::string(name);
      }
    }
    return ringed.empty() ? "none" : ringed;
  }
};

TEST_F(DialogKeysTest, EnterInABoxPressesTheDefaultButton) {
  int calculated = 0;
  (*this)["Command1"].onClick = [&] { ++calculated; };
  (*this)["Text1"].SetFocus();
  Post(Native("Text1"), WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(calculated, 1);
  // A default button that is hidden is not pressed.
  (*this)["Command1"].SetVisible(false);
  Post(Native("Text1"), WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(calculated, 1);
}

TEST_F(DialogKeysTest, EnterOnAButtonPressesThatButton) {
  int calculated = 0;
  int cancelled = 0;
  (*this)["Command1"].onClick = [&] { ++calculated; };
  (*this)["Command2"].onClick = [&] { ++cancelled; };
  (*this)["Command2"].SetFocus();
  Post(Native("Command2"), WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(calculated, 0);
}

// As in a dialog box: the focused push button shows the ring, and wherever else the focus is,
// the default button does, whichever way the focus came there.
TEST_F(DialogKeysTest, TheDefaultRingFollowsTheFocusAsInADialogBox) {
  int calculated = 0;
  (*this)["Command1"].onClick = [&] { ++calculated; };
  (*this)["Option1"].SetValue(true);
  (*this)["Text1"].SetFocus();
  EXPECT_EQ(Ringed(), "Command1");
  PostShifted(Native("Text1"), VK_TAB);
  ASSERT_EQ(GetFocus(), Native("Option1"));
  EXPECT_EQ(Ringed(), "Command1");
  Post(Native("Option1"), WM_KEYDOWN, VK_DOWN);
  ASSERT_EQ(GetFocus(), Native("Option2"));
  EXPECT_EQ(Ringed(), "Command1");
  Post(Native("Option2"), WM_KEYDOWN, VK_TAB);
  ASSERT_EQ(GetFocus(), Native("Text1"));
  EXPECT_EQ(Ringed(), "Command1");
  Post(Native("Text1"), WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(calculated, 1);

  // By the keyboard onto the other button and off it again.
  (*this)["Command1"].SetFocus();
  EXPECT_EQ(Ringed(), "Command1");
  Post(Native("Command1"), WM_KEYDOWN, VK_TAB);
  ASSERT_EQ(GetFocus(), Native("Command2"));
  EXPECT_EQ(Ringed(), "Command2");
  Post(Native("Command2"), WM_KEYDOWN, VK_TAB);
  ASSERT_EQ(GetFocus(), Native("Link1"));
  EXPECT_EQ(Ringed(), "Command1");

  // By the mouse: a press on the other button takes the focus and the ring, a click into a
  // box gives the ring back.
  PostMessageW(Native("Command2"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  host_.ProcessPendingMessages();
  ASSERT_EQ(GetFocus(), Native("Command2"));
  EXPECT_EQ(Ringed(), "Command2");
  PostMessageW(Native("Command2"), WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));  // released outside
  PostMessageW(Native("Text2"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
  PostMessageW(Native("Text2"), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
  host_.ProcessPendingMessages();
  ASSERT_EQ(GetFocus(), Native("Text2"));
  EXPECT_EQ(Ringed(), "Command1");
  Post(Native("Text2"), WM_KEYDOWN, VK_RETURN);
  EXPECT_EQ(calculated, 2);

  // A default button that is hidden shows no ring, and none other takes it.
  (*this)["Command1"].SetVisible(false);
  (*this)["Text1"].SetFocus();
  EXPECT_EQ(Ringed(), "none");
}

TEST_F(DialogKeysTest, EscPressesTheCancelButton) {
  int cancelled = 0;
  (*this)["Command2"].onClick = [&] { ++cancelled; };
  (*this)["Text2"].SetFocus();
  Post(Native("Text2"), WM_KEYDOWN, VK_ESCAPE);
  EXPECT_EQ(cancelled, 1);
}

TEST_F(DialogKeysTest, ALinkIsATabStopThatEnterAndSpaceOpen) {
  int opened = 0;
  int calculated = 0;
  (*this)["Link1"].onClick = [&] { ++opened; };
  (*this)["Command1"].onClick = [&] { ++calculated; };
  (*this)["Command2"].SetFocus();
  Post(Native("Command2"), WM_KEYDOWN, VK_TAB);
  ASSERT_EQ(GetFocus(), Native("Link1"));
  Post(Native("Link1"), WM_KEYDOWN, VK_RETURN);
  Post(Native("Link1"), WM_KEYDOWN, VK_SPACE);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(calculated, 0);  // Enter on the link is the link's, not the default button's
  // Shift+Tab goes back the way it came.
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = 0x80;
  SetKeyboardState(keys);
  Post(Native("Link1"), WM_KEYDOWN, VK_TAB);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
  EXPECT_EQ(GetFocus(), Native("Command2"));
}

TEST_F(DialogKeysTest, AltLetterPressesTheButtonOfThatMnemonic) {
  int calculated = 0;
  (*this)["Command1"].onClick = [&] { ++calculated; };
  (*this)["Text1"].SetFocus();
  Post(Native("Text1"), WM_SYSCHAR, 'c', kAltDown | 1);
  EXPECT_EQ(calculated, 1);
}

// Notes which drop-down menu opened, and closes it again so that its loop ends.
HMENU gOpenedMenu = nullptr;
LRESULT CALLBACK CloseOpenedMenu(int code, WPARAM wParam, LPARAM lParam) {
  const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
  if (code == HC_ACTION && message->message == WM_INITMENUPOPUP) {
    gOpenedMenu = reinterpret_cast<HMENU>(message->wParam);
    EndMenu();
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST_F(DialogKeysTest, AltLetterWithoutAButtonOpensTheMenu) {
  HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CloseOpenedMenu, nullptr, GetCurrentThreadId());
  ASSERT_NE(hook, nullptr);
  gOpenedMenu = nullptr;
  (*this)["Text1"].SetFocus();
  Post(Native("Text1"), WM_SYSCHAR, 'f', kAltDown | 1);
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(gOpenedMenu, GetSubMenu(GetMenu(FormHwnd()), 0));
}

TEST_F(DialogKeysTest, TabFollowsTheModelsOrderAndSkipsHiddenControls) {
  int text2Focus = 0;
  (*this)["Text2"].onGotFocus = [&] { ++text2Focus; };
  (*this)["Text1"].SetFocus();
  Post(Native("Text1"), WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(GetFocus(), Native("Text2"));
  EXPECT_EQ(text2Focus, 1);
  (*this)["Combo1"].SetVisible(false);
  Post(Native("Text2"), WM_KEYDOWN, VK_TAB);
  EXPECT_EQ(GetFocus(), Native("List1"));
}

TEST_F(DialogKeysTest, ArrowKeysChooseAmongTheOptionButtons) {
  int clicks = 0;
  (*this)["Option2"].onClick = [&] { ++clicks; };
  (*this)["Option1"].SetValue(true);
  (*this)["Option1"].SetFocus();
  Post(Native("Option1"), WM_KEYDOWN, VK_DOWN);
  EXPECT_EQ(GetFocus(), Native("Option2"));
  EXPECT_TRUE((*this)["Option2"].Value());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace ksv::ui::win32::test
