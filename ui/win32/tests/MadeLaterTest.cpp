// A form's window shows with only the controls that show; the others are made once the program
// is idle, or as soon as the program needs them, with what the model says of them by then, and
// in their place in the tab order and the z-order.

#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

using ksv::win32::WindowText;

class MadeLaterTest : public HostTest {
 protected:
  void SetUp() override {
    (*this)["Text2"].SetVisible(false);
    (*this)["Text2"].SetText("written before");
    (*this)["Combo1"].SetVisible(false);
    (*this)["Combo1"].AddEntry("2026");
    (*this)["Combo1"].AddEntry("2027");
    (*this)["Combo1"].SetListIndex(1);
    (*this)["Command2"].SetVisible(false);
    form_.Show();
    host_.ProcessPendingMessages();
  }

  // What the program does once its queue is empty; the message posted first ends the wait.
  void RunIdleTime() {
    PostMessageW(FormHwnd(), WM_NULL, 0, 0);
    host_.AwaitInput();
  }

  // The names of the form's native children from the top of the z-order down.
  std::vector<std::string> ZOrder() const {
    std::vector<std::string> names;
    for (HWND child = GetWindow(FormHwnd(), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT)) {
      const auto atom =
          static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(child, kNameProperty)));
      if (atom != 0) names.push_back(GlobalAtomText(atom));
    }
    return names;
  }

  // The model's order, frames last, of the controls that have a window.
  std::vector<std::string> PlannedOrder() const {
    std::vector<std::string> names;
    std::vector<std::string> frames;
    for (const auto& control : form_.Controls()) {
      if (control->Kind() == ControlKind::kMenu || control->Kind() == ControlKind::kSeparator ||
          !Native(control->Name())) {
        continue;
      }
      (control->Kind() == ControlKind::kFrame ? frames : names).push_back(control->Name());
    }
    names.insert(names.end(), frames.begin(), frames.end());
    return names;
  }
};

TEST_F(MadeLaterTest, HiddenControlsWaitForTheIdleTime) {
  for (const char* name : {"Text1", "Option1", "List1", "Command1"}) {
    EXPECT_NE(Native(name), nullptr) << name;
  }
  for (const char* name : {"Text2", "Combo1", "Command2"}) EXPECT_EQ(Native(name), nullptr) << name;
  RunIdleTime();
  for (const char* name : {"Text2", "Combo1", "Command2"}) {
    ASSERT_NE(Native(name), nullptr) << name;
    EXPECT_FALSE(IsWindowVisible(Native(name))) << name;
  }
  EXPECT_EQ(ZOrder(), PlannedOrder());
}

TEST_F(MadeLaterTest, ControlsMadeLaterHoldWhatTheModelSaid) {
  (*this)["Text2"].SetText("written after the show");
  (*this)["Combo1"].AddEntry("2028");
  RunIdleTime();
  EXPECT_EQ(WindowText(Native("Text2")), "written after the show");
  EXPECT_EQ(SendMessageW(Native("Combo1"), CB_GETCOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessageW(Native("Combo1"), CB_GETCURSEL, 0, 0), 1);
}

TEST_F(MadeLaterTest, AControlThatComesToShowIsMadeAtOnceInItsPlace) {
  (*this)["Combo1"].SetVisible(true);
  ASSERT_NE(Native("Combo1"), nullptr);
  EXPECT_TRUE(IsWindowVisible(Native("Combo1")));
  EXPECT_EQ(ZOrder(), PlannedOrder());
  // Focus on one not made yet makes it too.
  (*this)["Text2"].SetVisible(true);
  (*this)["Text2"].SetFocus();
  EXPECT_EQ(GetFocus(), Native("Text2"));
  EXPECT_EQ(WindowText(Native("Text2")), "written before");
  EXPECT_EQ(ZOrder(), PlannedOrder());
  // The tab order is the z-order: from Text1, Tab reaches Text2 before Combo1.
  EXPECT_EQ(GetNextDlgTabItem(FormHwnd(), Native("Text1"), FALSE), Native("Text2"));
}

TEST_F(MadeLaterTest, AskingForAControlMakesTheWaitingOnes) {
  TextReceiver receiver;
  const ATOM atom = GlobalAddAtomW(L"Command2");
  const auto [answer, text] = receiver.Ask(FormHwnd(), ControlQueryMessage(), atom);
  GlobalDeleteAtom(atom);
  EXPECT_EQ(answer, kControlExists | kControlHasWindow);  // hidden: not kControlShown
  EXPECT_NE(Native("Command2"), nullptr);
  EXPECT_NE(Native("Combo1"), nullptr);
}

}  // namespace
}  // namespace ksv::ui::win32::test
