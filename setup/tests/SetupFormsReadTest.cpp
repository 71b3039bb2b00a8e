// The installer's two windows on the Win32 host, read as a screen reader reads them, from
// another thread, and the question window used from the keyboard.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "setup/SetupForms.h"
#include "setup/tests/ShownHelpForm.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Win32Host.h"
#include "ui/win32/tests/Readers.h"

namespace ksv::setup {
namespace {

using ui::win32::test::Printed;
using ui::win32::test::ReadNode;
using ui::win32::test::ReadTree;

struct Expected {
  long role;
  std::wstring name;
};

void ExpectHolds(HWND window, const std::vector<Expected>& holds) {
  const std::vector<ReadNode> tree = ReadTree(window);
  for (const Expected& e : holds) {
    EXPECT_TRUE(
        std::any_of(tree.begin(), tree.end(),
                    [&](const ReadNode& n) { return n.role == e.role && n.name == e.name; }))
        << ksv::win32::ToUtf8(e.name) << "\n"
        << ksv::win32::ToUtf8(Printed(tree));
  }
}

std::string FocusName() {
  const auto atom =
      static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(GetFocus(), ui::win32::kNameProperty)));
  return atom ? ui::win32::GlobalAtomText(atom) : "";
}

class SetupFormsReadTest : public ::testing::Test {
 protected:
  void SetUp() override { CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED); }
  void TearDown() override { CoUninitialize(); }
  ui::win32::Win32Host host_;
};

TEST_F(SetupFormsReadTest, TheQuestionIsReadAndUsedFromTheKeyboard) {
  const test::ShownHelpForm shown = test::ShowHelpForm(host_, "Kestrova Setup");
  ui::Form* help = shown.form.get();
  HWND window = shown.window;
  ASSERT_NE(window, nullptr);
  ExpectHolds(window, {{ROLE_SYSTEM_TEXT, L"What Kestrova does"}});
  // Install, the text, Cancel: Tab goes through all three, the read-only text included.
  (*help)["Command1"].SetFocus();
  std::vector<std::string> reached = {FocusName()};
  for (int i = 0; i < 3; ++i) {
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    host_.ProcessPendingMessages();
    reached.push_back(FocusName());
  }
  EXPECT_EQ(reached, (std::vector<std::string>{"Command1", "Text1", "Command2", "Command1"}));
}

TEST_F(SetupFormsReadTest, TheProgressWindowIsRead) {
  // As the installer goes on: Install closes the description, then the progress shows.
  test::ShownHelpForm help = test::ShowHelpForm(host_, "Kestrova Setup");
  ASSERT_NE(help.window, nullptr);
  (*help.form)["Command1"].SetFocus();
  host_.ProcessPendingMessages();
  help.form->Unload();
  host_.ProcessPendingMessages();
  std::unique_ptr<ui::Form> wait = MakeWaitForm(host_);
  wait->Load();
  (*wait)["lblDots"].SetText("....");
  wait->Show();
  host_.ProcessPendingMessages();
  HWND window = nullptr;
  // It has no title: found by its model name.
  for (HWND w = FindWindowW(L"KsvForm", nullptr); w;
       w = FindWindowExW(nullptr, w, L"KsvForm", nullptr)) {
    const auto atom =
        static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(w, ui::win32::kNameProperty)));
    if (atom && ui::win32::GlobalAtomText(atom) == "WaitForm") window = w;
  }
  ASSERT_NE(window, nullptr);
  // With no control to take it, the window itself has the focus while it shows.
  EXPECT_EQ(GetFocus(), window);
  ExpectHolds(window, {{ROLE_SYSTEM_STATICTEXT, L"Working"},
                       {ROLE_SYSTEM_STATICTEXT, L"Please Wait"},
                       {ROLE_SYSTEM_STATICTEXT, L"...."}});
}

}  // namespace
}  // namespace ksv::setup
