// The installer's description window made as small as the user can make it, at 96, 144 and 192
// DPI: the text and the two buttons stay apart and inside.

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "setup/tests/ShownHelpForm.h"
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
  const test::ShownHelpForm help = test::ShowHelpForm(host_, "Kestrova Information");
  HWND window = help.window;
  ASSERT_NE(window, nullptr);
  MoveToDpi(window, GetParam());
  SizeDownBelowLeast(window);
  host_.ProcessPendingMessages();
  EXPECT_TRUE(ControlsStayApart(window)) << GetParam() << " DPI";
}

INSTANTIATE_TEST_SUITE_P(Dpis, HelpFormSizeTest, ::testing::Values(96, 144, 192));

}  // namespace
}  // namespace ksv::setup
