// The roll window's menu item on the Win32 host: greyed until a calculation sold an option, and
// again once another kind is chosen. (Its keyboard walk is in KeyboardTest.)

#include "mainwin/tests/MainWindowTest.h"

namespace ksv {
namespace {

class RollWindowTest : public MainWindowTest {
 protected:
  // The state of the Files menu's item, as the menu bar shows it.
  UINT RollItemState() {
    HMENU files = GetSubMenu(GetMenu(window_), 0);
    for (int i = 0; i < GetMenuItemCount(files); ++i) {
      wchar_t caption[64] = {};
      GetMenuStringW(files, i, caption, 64, MF_BYPOSITION);
      if (std::wstring(caption) == L"&Roll Option...") return GetMenuState(files, i, MF_BYPOSITION);
    }
    ADD_FAILURE() << "no Roll Option item";
    return 0;
  }
};

const Trade kCoveredCall = {"Option7",
                            {{"Text1", "Jan 4, 2027"},
                             {"Text2", "Jan 15, 2027"},
                             {"Text3", "120.36"},
                             {"Text6", "2.52"},
                             {"Text7", "1"},
                             {"Text9", "120"}}};

TEST_F(RollWindowTest, TheItemIsGreyUntilAnOptionIsSold) {
  ASSERT_NE(window_, nullptr);
  EXPECT_EQ(RollItemState() & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
  Enter(kCoveredCall);
  (*this)["Command1"].UserClick();
  host_.ProcessPendingMessages();
  EXPECT_EQ(RollItemState() & MF_GRAYED, 0u);
  (*this)["Option1"].UserClick();
  host_.ProcessPendingMessages();
  EXPECT_EQ(RollItemState() & MF_GRAYED, static_cast<UINT>(MF_GRAYED));
}

}  // namespace
}  // namespace ksv
