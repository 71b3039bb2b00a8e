#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "setup/KillScript.h"
#include "setup/Registration.h"
#include "setup/SetupForms.h"
#include "tests/unit/FakeSetup.h"
#include "ui/HeadlessHost.h"

namespace ksv::setup {
namespace {

TEST(RegistrationTest, TheEntryHoldsWhatTheListOfProgramsShows) {
  FakeRegistry registry;
  UninstallEntry entry{
      "Kestrova", "C:\\WINDOWS\\RKSVP.EXE",      "C:\\Program Files\\Kestrova\\KSV.exe",
      "2.1.0",    "C:\\Program Files\\Kestrova", 1500};
  RegisterUninstall(registry, entry);
  entry.command = "D:\\Windows\\RKSVP.EXE";
  entry.sizeKb = 1600;
  RegisterUninstall(registry, entry);  // rewritten, not added
  const std::map<std::string, std::map<std::string, FakeRegistry::Value>> expected = {
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova",
       {{"DisplayName", "Kestrova"},
        {"UninstallString", "D:\\Windows\\RKSVP.EXE"},
        {"DisplayIcon", "C:\\Program Files\\Kestrova\\KSV.exe"},
        {"DisplayVersion", "2.1.0"},
        {"Publisher", "Kestrova"},
        {"InstallLocation", "C:\\Program Files\\Kestrova"},
        {"URLInfoAbout", "https://www.kestrova.example/"},
        {"EstimatedSize", 1600u},
        {"NoModify", 1u},
        {"NoRepair", 1u}}}};
  EXPECT_EQ(registry.keys, expected);
}

// A kill can stop the writes anywhere: the command comes before the name that shows the entry.
TEST(RegistrationTest, TheCommandIsWrittenBeforeTheName) {
  FakeRegistry registry;
  RegisterUninstall(registry,
                    {"Kestrova", "C:\\WINDOWS\\RKSVP.EXE", "C:\\Program Files\\Kestrova\\KSV.exe",
                     "1.0.0", "C:\\Program Files\\Kestrova", 1500});
  ASSERT_FALSE(registry.written.empty());
  EXPECT_EQ(registry.written.front(), "UninstallString");
}

TEST(RegistrationTest, TheSizeCountsStartedKilobytes) {
  const std::pair<std::uint64_t, std::uint32_t> cases[] = {
      {0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {std::uint64_t{1} << 50, 0xFFFFFFFFu}};
  for (const auto& [bytes, kb] : cases) EXPECT_EQ(SizeInKb(bytes), kb) << bytes;
}

// Each failing step of the shortcut skips the rest and releases what it made; only a failing
// save, the one step that touches a file, is told, with the failure that names the file.
TEST(RegistrationTest, AShortcutStepThatFailsSkipsTheRest) {
  for (const char* failing : {"create", "SpecialFolders", "CreateShortcut", "Description",
                              "TargetPath", "WorkingDirectory", "Save"}) {
    FakeAutomation automation;
    automation.failAt = failing;
    const Failure failure =
        MakeDesktopShortcut(automation, "Kestrova", "C:\\Program Files\\Kestrova\\", "KSV.exe");
    EXPECT_TRUE(automation.saved.empty()) << failing;
    EXPECT_EQ(automation.live, 0) << failing;
    EXPECT_EQ(failure,
              std::string(failing) == "Save"
                  ? Failure("A link is in the way of C:\\Users\\Trader\\Desktop\\Kestrova.lnk.")
                  : std::nullopt)
        << failing;
  }
}

// One block, which cmd reads whole before it runs any of it, ended by its own exit.
TEST(KillScriptTest, ItTriesForAMinuteWithAPauseThenDeletesItselfInOneBlock) {
  EXPECT_EQ(KillScript(std::string("setupKSV.exe")),
            "@echo off\r\n"
            "(\r\n"
            "for /l %%t in (1,1,60) do (\r\n"
            "if exist \"setupKSV.exe\" del \"setupKSV.exe\" 2>nul\r\n"
            "if exist \"setupKSV.exe\" \"%SystemRoot%\\System32\\ping.exe\" -n 2 127.0.0.1 >nul\r\n"
            ")\r\n"
            "del \"KillSU.bat\"\r\n"
            "exit /b\r\n"
            ")\r\n");
  EXPECT_EQ(KillScript(std::nullopt), "@echo off\r\n(\r\ndel \"KillSU.bat\"\r\nexit /b\r\n)\r\n");
}

TEST(KillScriptTest, OnlyANameThatTheBatchFileCanSpellIsWrittenIntoIt) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"setupKSV.exe", "setupKSV.exe"},
      {"setup KSV & co (2).exe", "setup KSV & co (2).exe"},  // quoted, so & and ( ) are text
      {"50%off%.exe", "50%%off%%.exe"},
      {"caf\xC3\xA9.exe", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [name, spelt] : cases) EXPECT_EQ(BatchSafeName(name), spelt) << name;
}

// The description window at its inner sizes in pixels: the text keeps equal margins and at
// least 100 by 20 pixels, the buttons sit at a third and two thirds of the free width.
TEST(SetupFormsTest, TheDescriptionWindowLaysItselfOutInPixels) {
  struct Case {
    int width, height, dpi;
    int textWidth, textHeight, firstLeft, secondLeft, buttonTop;
  };
  const Case cases[] = {
      {520, 396, 96, 488, 331, 144, 287, 347},  // the designed size, without a frame
      {700, 500, 96, 668, 435, 204, 407, 451},
      {780, 594, 144, 732, 496, 215, 431, 520},  // 150 %: 133.5 pixels are 134, as drawn
      {60, 30, 96, 100, 20, 0, 0, 36},           // smaller than the least it keeps
  };
  for (const Case& c : cases) {
    ui::HeadlessHost host;
    const std::unique_ptr<ui::Form> form = MakeHelpForm(host);
    form->Show();
    form->HostResized({7800, 5940}, {c.width, c.height}, c.dpi);
    const auto pixels = [&](int twips) { return twips * c.dpi / 1440.0; };
    const ui::Rect text = (*form)["Text1"].Bounds();
    const ui::Rect install = (*form)["Command1"].Bounds();
    const ui::Rect cancel = (*form)["Command2"].Bounds();
    EXPECT_EQ(pixels(text.width), c.textWidth) << c.width;
    EXPECT_EQ(pixels(text.height), c.textHeight) << c.width;
    EXPECT_EQ(pixels(install.left), c.firstLeft) << c.width;
    EXPECT_EQ(pixels(cancel.left), c.secondLeft) << c.width;
    EXPECT_EQ(pixels(install.top), c.buttonTop) << c.width;
    EXPECT_EQ(install.top, cancel.top);
    if (c.textWidth > 100) {
      EXPECT_EQ(c.width - pixels(text.left + text.width), pixels(text.left)) << c.width;
    }
  }
}

TEST(SetupFormsTest, TheProgressWindowHasNoTitleBarAndItsOwnGrey) {
  ui::HeadlessHost host;
  const std::unique_ptr<ui::Form> form = MakeWaitForm(host);
  EXPECT_FALSE(form->Spec().titleBar);
  EXPECT_FALSE(form->Spec().controlBox);
  ASSERT_TRUE(form->Spec().backColor);
  EXPECT_EQ(form->Spec().backColor->red, 0xC0);
  form->Show();
  EXPECT_EQ((*form)["Label1"].Text(), "Working");
  EXPECT_EQ((*form)["Label2"].Text(), "Please Wait");
  EXPECT_EQ((*form)["lblDots"].Text(), "");
  // Centred on the screen of 15360 by 11520 twips.
  EXPECT_EQ(form->Left(), (15360 - 6960) / 2);
  EXPECT_EQ(form->Top(), (11520 - 2250) / 2);
}

}  // namespace
}  // namespace ksv::setup
