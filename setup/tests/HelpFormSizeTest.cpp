// The installer's description window made as small as the user can make it, at 96, 144 and 192
// DPI: the text and the two buttons stay apart and inside.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "setup/SetupForms.h"
#include "ui/win32/Win32Host.h"
#include "ui/win32/tests/ControlsApart.h"

namespace ksv::setup {
namespace {

using ui::win32::test::ControlsStayApart;
using ui::win32::test::MoveToDpi;
using ui::win32::test::SizeDownBelowLeast;

class HelpFormSizeTest : public ::testing::TestWithParam<int> {
 protected:
  ui::win32::Win32Host host_;
};

TEST_P(HelpFormSizeTest, InstallNeverCoversCancel) {
  std::unique_ptr<ui::Form> help = MakeHelpForm(host_);
  help->Load();
  help->SetCaption("Kestrova Information");
  (*help)["Text1"].SetText("Kestrova works out the profit of a trade.");
  help->Show();
  host_.ProcessPendingMessages();
  HWND window = FindWindowW(L"KsvForm", L"Kestrova Information");
  ASSERT_NE(window, nullptr);
  MoveToDpi(window, GetParam());
  SizeDownBelowLeast(window);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ControlsStayApart(window)) << GetParam() << " DPI";
}

INSTANTIATE_TEST_SUITE_P(Dpis, HelpFormSizeTest, ::testing::Values(96, 144, 192));

}  // namespace
}  // namespace ksv::setup
