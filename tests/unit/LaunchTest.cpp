#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CommandLine.h"
#include "mainwin/Uninstall.h"
#include "help/WebLink.h"
#include "platform/fake/FakeLauncher.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

TEST(CommandLineTest, TheProgramIsQuotedAndEachArgumentComesBackWhole) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    const char* line;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Browser\\browser.exe", {"https://www.kestrova.example/"},
       "\"C:\\Program Files\\Browser\\browser.exe\" https://www.kestrova.example/"},
      {"C:\\Windows\\RKSVP.EXE", {"/YesSir"}, "\"C:\\Windows\\RKSVP.EXE\" /YesSir"},
      {"a.exe", {"two words", "", "say \"hi\"", "end\\", "dir\\ name\\"},
       "\"a.exe\" \"two words\" \"\" \"say \\\"hi\\\"\" end\\ \"dir\\ name\\\\\""},
  };
  for (const Case& c : cases) EXPECT_EQ(BuildCommandLine(c.program, c.arguments), c.line);
  EXPECT_EQ(BuildCommandLine("a.exe", {}), "\"a.exe\"");
}

// What the shell's ShellExecute takes beside the program: the words alone, split back the same.
TEST(CommandLineTest, TheParametersAreTheArgumentsAlone) {
  EXPECT_EQ(JoinArguments({}), "");
  EXPECT_EQ(JoinArguments({"", "/YesSir"}), "\"\" /YesSir");
  EXPECT_EQ(JoinArguments({"two words", "end\\"}), "\"two words\" end\\");
}

TEST(WebLinkTest, TheBrowserGetsExactlyTheAddress) {
  platform::FakeLauncher launcher;
  // What the system answers: blanks around, a NUL inside the buffer.
  launcher.executable = std::string("  C:\\Program Files\\Browser\\browser.exe\0   ", 42);
  ui::HeadlessHost host;
  OpenMakerWebSite("C:\\Kestrova\\", launcher, host);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, "C:\\Program Files\\Browser\\browser.exe");
  EXPECT_EQ(launcher.started[0].arguments, std::vector<std::string>{kMakerWebAddress});
  EXPECT_TRUE(launcher.opened.empty());
  EXPECT_TRUE(host.Messages().empty());
}

TEST(WebLinkTest, WithoutABrowserTheSystemOpensTheAddressOrTheUserIsTold) {
  platform::FakeLauncher launcher;
  launcher.executable = std::string(260, ' ');
  ui::HeadlessHost host;
  OpenMakerWebSite("C:\\Kestrova\\", launcher, host);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_EQ(launcher.opened, std::vector<std::string>{kMakerWebAddress});
  EXPECT_TRUE(host.Messages().empty());

  launcher.openSucceeds = false;
  OpenMakerWebSite("C:\\Kestrova\\", launcher, host);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.title, "Kestrova");
  EXPECT_NE(host.Messages()[0].box.text.find(kMakerWebAddress), std::string::npos);
}

TEST(UninstallTest, YesStartsTheUninstallerAsAdministratorAndEndsTheCalculator) {
  platform::FakeLauncher launcher;
  ui::HeadlessHost host;
  host.QueueAnswer(ui::Answer::kYes);
  StartUninstaller("C:\\Windows\\", launcher, host);
  ASSERT_EQ(host.Messages().size(), 1u);
  const ui::MessageBoxSpec& box = host.Messages()[0].box;
  EXPECT_EQ(box.title, "ATTENTION!");
  EXPECT_EQ(box.buttons, ui::MessageButtons::kYesNo);
  EXPECT_EQ(box.icon, ui::MessageIcon::kStop);
  EXPECT_EQ(ui::DefaultAnswer(box), ui::Answer::kYes);
  // Through the elevation prompt, never as an ordinary start, which Windows refuses.
  EXPECT_TRUE(launcher.started.empty());
  ASSERT_EQ(launcher.startedElevated.size(), 1u);
  EXPECT_EQ(launcher.startedElevated[0].program, "C:\\Windows\\RKSVP.EXE");
  EXPECT_EQ(launcher.startedElevated[0].arguments, std::vector<std::string>{"/YesSir"});
  EXPECT_TRUE(host.Ended());
}

// The codes and texts as Windows gives them: a start without the prompt, a refused prompt, a
// missing uninstaller.
TEST(UninstallTest, AStartThatFailsIsSaidInTheSystemsWordsAndTheCalculatorStays) {
  const platform::StartFailure failures[] = {
      {740, "The requested operation requires elevation."},
      {1223, "The operation was canceled by the user."},
      {2, "The system cannot find the file specified."},
  };
  for (const platform::StartFailure& failure : failures) {
    platform::FakeLauncher launcher;
    launcher.elevatedFailure = failure;
    ui::HeadlessHost host;
    host.QueueAnswer(ui::Answer::kYes);
    StartUninstaller("C:\\Windows\\", launcher, host);
    ASSERT_EQ(host.Messages().size(), 2u) << failure.code;
    const ui::MessageBoxSpec& box = host.Messages()[1].box;
    EXPECT_EQ(box.text, "The uninstaller RKSVP.EXE could not be started. " + failure.description);
    EXPECT_EQ(box.title, "Kestrova");
    EXPECT_EQ(box.buttons, ui::MessageButtons::kOk);
    EXPECT_EQ(launcher.startedElevated.size(), 1u);
    EXPECT_FALSE(host.Ended()) << failure.code;
  }
}

TEST(UninstallTest, NoDoesNothing) {
  platform::FakeLauncher launcher;
  ui::HeadlessHost host;
  host.QueueAnswer(ui::Answer::kNo);
  StartUninstaller("C:\\Windows\\", launcher, host);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(launcher.startedElevated.empty());
  EXPECT_FALSE(host.Ended());
}

}  // namespace
}  // namespace ksv
