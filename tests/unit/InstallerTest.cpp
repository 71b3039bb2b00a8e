#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "setup/Installer.h"
#include "setup/KillScript.h"
#include "tests/unit/FakeSetup.h"
#include "ui/HeadlessHost.h"

namespace ksv::setup {
namespace {

constexpr char kSetup[] = "C:\\Downloads";
constexpr char kInstall[] = "C:\\Program Files\\Kestrova";
constexpr char kGuide[] = "Preface\r\nWhat Kestrova Does\r\nIt computes.\r\n";
const std::vector<std::string> kShipped = {"KSV.exe", "KSV.txt", "Pointer.html", "Remove.exe",
                                           "setupKSV.exe"};

std::string In(const std::string& folder, const std::string& name) {
  return folder + "\\" + name;
}

// A shipped folder in Downloads, and the user who answers what the installer shows.
class InstallerTest : public testing::Test {
 protected:
  InstallerTest() {
    for (const std::string& name : kShipped) system_.disk.Put(In(kSetup, name), name + " bytes");
    system_.disk.Put(In(kSetup, "KSV.txt"), kGuide);
    shipped_ = system_.disk;
  }

  // The user presses this button of the description window once it shows.
  void Press(const char* button) {
    host_.QueueInput([this, button] {
      ui::Form* form = host_.FindForm("HelpForm");
      ASSERT_NE(form, nullptr);
      (*form)[button].UserClick();
    });
  }

  void Run() {
    Installer installer(host_, system_.Get());
    installer.Install();
    EXPECT_TRUE(host_.Ended());
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const ui::ShownMessage& shown : host_.Messages()) titles.push_back(shown.box.title);
    return titles;
  }

  void ExpectInstalled(const std::string& name, const std::string& where) {
    const std::string target = In(where, name == "Remove.exe" ? "RKSVP.EXE" : name);
    ASSERT_TRUE(system_.disk.Exists(target)) << target;
    EXPECT_EQ(system_.disk.files[target], shipped_.files.at(In(kSetup, name))) << name;
  }

  ui::HeadlessHost host_;
  FakeSetup system_;
  FakeDisk shipped_;  // the folder as it was shipped
};

TEST_F(InstallerTest, InstallCopiesRegistersLinksStartsAndLeavesTheBatchFile) {
  const FakeDisk before = system_.disk;
  host_.QueueInput([this] {
    ui::Form& form = *host_.FindForm("HelpForm");
    EXPECT_EQ(form.Caption(), "Kestrova Information");
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(form["Text1"].Text(), "What Kestrova Does\r\nIt computes.\r\n");
    EXPECT_EQ(form.ActiveControl(), &form["Command1"]);
    form["Command1"].UserClick();
  });
  Run();

  EXPECT_TRUE(host_.Messages().empty());
  for (const char* name : {"KSV.exe", "KSV.txt", "Pointer.html"}) {
    EXPECT_EQ(system_.disk.files[In(kInstall, name)], before.files.at(In(kSetup, name))) << name;
  }
  EXPECT_EQ(system_.disk.files["C:\\Windows\\RKSVP.EXE"],
            before.files.at(In(kSetup, "Remove.exe")));
  EXPECT_EQ(system_.disk.Names(kSetup), (std::vector<std::string>{"KillSU.bat", "setupKSV.exe"}));
  EXPECT_EQ(system_.disk.files[In(kSetup, "KillSU.bat")].content,
            KillScript(std::string("setupKSV.exe")));

  // The sizes of the four files installed, in started kilobytes.
  uint32_t bytes = 0;
  for (const char* name : {"KSV.exe", "KSV.txt", "Pointer.html", "Remove.exe"}) {
    bytes += static_cast<uint32_t>(before.files.at(In(kSetup, name)).content.size());
  }
  const std::map<std::string, std::map<std::string, FakeRegistry::Value>> entry = {
      {"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova",
       {{"DisplayName", "Kestrova"},
        {"UninstallString", "C:\\Windows\\RKSVP.EXE"},
        {"DisplayIcon", "C:\\Program Files\\Kestrova\\KSV.exe"},
        {"DisplayVersion", "2.1.0"},
        {"Publisher", "Kestrova"},
        {"InstallLocation", "C:\\Program Files\\Kestrova"},
        {"URLInfoAbout", "https://www.kestrova.example/"},
        {"EstimatedSize", (bytes + 1023) / 1024},
        {"NoModify", 1u},
        {"NoRepair", 1u}}}};
  EXPECT_EQ(system_.registry.keys, entry);

  ASSERT_EQ(system_.automation.saved.size(), 1u);
  EXPECT_EQ(system_.automation.saved[0].path, "C:\\Users\\Trader\\Desktop\\Kestrova.lnk");
  const std::map<std::string, std::string> link = {
      {"Description", "Kestrova"},
      {"TargetPath", "C:\\Program Files\\Kestrova\\KSV.exe"},
      {"WorkingDirectory", "C:\\Program Files\\Kestrova\\"}};
  EXPECT_EQ(system_.automation.saved[0].properties, link);
  EXPECT_EQ(system_.automation.live, 0);

  const std::vector<StartRequest>& started = system_.starter.started;
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0].program, "C:\\Program Files\\Kestrova\\KSV.exe");
  EXPECT_TRUE(started[0].arguments.empty());
  EXPECT_EQ(started[0].workingFolder, "C:\\Program Files\\Kestrova\\");
  EXPECT_EQ(started[0].show, WindowShow::kNormal);
  EXPECT_EQ(started[1].program, "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(started[1].arguments, (std::vector<std::string>{"/d", "/c", "KillSU.bat"}));
  EXPECT_EQ(started[1].workingFolder, kSetup);
  EXPECT_EQ(started[1].show, WindowShow::kMinimized);
  // Neither with the installer's rights: both through the desktop shell.
  EXPECT_EQ(system_.starter.ways,
            (std::vector<FakeStarter::Way>(2, FakeStarter::Way::kAsDesktopUser)));
  EXPECT_EQ(host_.FindForm("HelpForm"), nullptr);
  EXPECT_EQ(host_.FindForm("WaitForm"), nullptr);
}

TEST_F(InstallerTest, TheProgressRowHoldsFiveDotsAsTheProgressWindowCloses) {
  std::string dots;
  std::string banner;
  host_.onDetach = [&](ui::Form& form) {
    if (form.Name() != "WaitForm") return;
    dots = form["lblDots"].Text();
    banner = form["Label1"].Text();
  };
  Press("Command1");
  Run();
  EXPECT_EQ(dots, " . . . . .");
  EXPECT_EQ(banner, "Installing Kestrova");
}

TEST_F(InstallerTest, QuittingTheDescriptionChangesNothing) {
  const FakeDisk before = system_.disk;
  for (const bool closeBox : {false, true}) {
    if (closeBox) {
      // Alt+F4 on a window that has no close box: it quits as Cancel does.
      host_.QueueInput([this] { host_.FindForm("HelpForm")->HostClosed(); });
    } else {
      Press("Command2");
    }
    Run();
    EXPECT_EQ(system_.disk.files, before.files);
    EXPECT_EQ(system_.disk.folders, before.folders);
    EXPECT_TRUE(system_.registry.keys.empty());
    EXPECT_TRUE(system_.automation.saved.empty());
    EXPECT_TRUE(system_.starter.started.empty());
    EXPECT_TRUE(host_.Messages().empty());
  }
}

TEST_F(InstallerTest, WithoutADescriptionTheQuestionAsks) {
  // A hidden KSV.txt is not looked for: the question comes instead.
  system_.disk.files[In(kSetup, "KSV.txt")].hidden = true;
  const FakeDisk before = system_.disk;
  host_.QueueAnswer(ui::Answer::kNo);
  Run();
  ASSERT_EQ(host_.Messages().size(), 1u);
  const ui::MessageBoxSpec& box = host_.Messages()[0].box;
  EXPECT_EQ(box.title, "Preparing to install Kestrova");
  EXPECT_EQ(box.text,
            "This program will install Kestrova on your computer.\r\nDo you wish to continue?");
  EXPECT_EQ(box.buttons, ui::MessageButtons::kYesNo);
  EXPECT_EQ(box.icon, ui::MessageIcon::kInformation);
  EXPECT_EQ(ui::DefaultAnswer(box), ui::Answer::kYes);
  EXPECT_EQ(system_.disk.files, before.files);
  EXPECT_EQ(system_.disk.folders, before.folders);
  EXPECT_TRUE(system_.registry.keys.empty());
  EXPECT_TRUE(system_.starter.started.empty());
}

// A KSV.txt larger than any guide is not read into the description: the question asks instead.
TEST_F(InstallerTest, AGuideTooLargeToReadIsNoDescription) {
  system_.disk.Put(In(kSetup, "KSV.txt"),
                   "What Kestrova Does\r\n" + std::string(platform::kGuideReadLimit, 'x'));
  host_.QueueAnswer(ui::Answer::kNo);
  Run();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Preparing to install Kestrova"}));
  EXPECT_EQ(host_.FindForm("HelpForm"), nullptr);
  EXPECT_TRUE(system_.starter.started.empty());
}

TEST_F(InstallerTest, YesWithoutTheGuideInstallsTheRestAndSaysWhatIsMissing) {
  system_.disk.files.erase(In(kSetup, "KSV.txt"));
  host_.QueueAnswer(ui::Answer::kYes);
  Run();
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Preparing to install Kestrova", "Small problem"}));
  EXPECT_EQ(host_.Messages()[1].box.text,
            "Kestrova was not installed completely. These files could not be installed:\r\n"
            "KSV.txt: The system cannot find the file specified.");
  ExpectInstalled("KSV.exe", kInstall);
  ExpectInstalled("Pointer.html", kInstall);
  EXPECT_EQ(system_.starter.started.size(), 2u);
}

TEST_F(InstallerTest, TheDescriptionStartsAtItsHeadingOrShowsTheWholeGuide) {
  const std::pair<const char*, const char*> cases[] = {
      {"Intro\r\nWhat Kestrova Does\r\nMore", "What Kestrova Does\r\nMore\r\n"},
      {"No heading here\r\nwhat kestrova does", "No heading here\r\nwhat kestrova does\r\n"},
  };
  for (const auto& [guide, shown] : cases) {
    ui::HeadlessHost host;
    FakeSetup system;
    system.disk.Put(In(kSetup, "KSV.txt"), guide);
    std::string text;
    host.QueueInput([&] {
      text = (*host.FindForm("HelpForm"))["Text1"].Text();
      (*host.FindForm("HelpForm"))["Command2"].UserClick();
    });
    Installer installer(host, system.Get());
    installer.Install();
    EXPECT_EQ(text, shown);
  }
}

// The entry is written only for an uninstaller that is there: without one of this run, an
// earlier run's RKSVP.EXE, or none.
TEST_F(InstallerTest, AMissingUninstallerIsSaidOnceAndTheRestIsInstalled) {
  for (const bool earlier : {false, true}) {
    ui::HeadlessHost host;
    FakeSetup system;
    for (const std::string& name : kShipped) system.disk.Put(In(kSetup, name), name);
    system.disk.files.erase(In(kSetup, "Remove.exe"));
    if (earlier) system.disk.Put("C:\\Windows\\RKSVP.EXE", "earlier");
    host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
    Installer installer(host, system.Get());
    installer.Install();

    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].box.title, "Small problem");
    EXPECT_EQ(host.Messages()[0].box.text,
              "Kestrova uninstall file not found, and therefore not installed.");
    for (const char* name : {"KSV.exe", "KSV.txt", "Pointer.html"}) {
      EXPECT_EQ(system.disk.files[In(kInstall, name)].content, name);
    }
    EXPECT_EQ(system.disk.Exists("C:\\Windows\\RKSVP.EXE"), earlier);
    if (earlier) {
      ASSERT_EQ(system.registry.keys.size(), 1u);
      EXPECT_EQ(std::get<std::string>(system.registry.keys.begin()->second.at("UninstallString")),
                "C:\\Windows\\RKSVP.EXE");
    } else {
      EXPECT_TRUE(system.registry.keys.empty());
    }
    EXPECT_EQ(system.automation.saved.size(), 1u);
  }
}

// The uninstaller and its entry come before the folder; a folder that cannot be made takes
// back those of this run, and leaves those of an earlier one.
TEST_F(InstallerTest, AnInstallationFolderThatCannotBeMadeStopsBeforeAnyCopy) {
  for (const bool earlier : {false, true}) {
    ui::HeadlessHost host;
    FakeSetup system;
    for (const std::string& name : kShipped) system.disk.Put(In(kSetup, name), name);
    if (earlier) system.disk.Put("C:\\Windows\\RKSVP.EXE", "earlier");
    system.disk.makeFolderFailure = "Cannot create a file when that file already exists.";
    const FakeDisk before = system.disk;
    host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
    Installer installer(host, system.Get());
    installer.Install();

    ASSERT_EQ(host.Messages().size(), 1u);
    const ui::MessageBoxSpec& box = host.Messages()[0].box;
    EXPECT_EQ(box.title, "Serious problem. Aborting setup.");
    EXPECT_EQ(box.text,
              "Cannot create a file when that file already exists. making C:\\Program "
              "Files\\Kestrova\\");
    EXPECT_EQ(box.buttons, ui::MessageButtons::kOk);
    EXPECT_EQ(box.icon, ui::MessageIcon::kNone);
    EXPECT_TRUE(system.starter.started.empty());
    EXPECT_EQ(system.disk.Names(kSetup), before.Names(kSetup));
    if (earlier) {
      // The earlier installation keeps a way back, now with this run's uninstaller.
      EXPECT_EQ(system.disk.files["C:\\Windows\\RKSVP.EXE"].content, "Remove.exe");
      EXPECT_EQ(system.registry.keys.size(), 1u);
    } else {
      EXPECT_EQ(system.disk.files, before.files);
      EXPECT_TRUE(system.registry.keys.empty());
    }
  }
}

// A copy that fails, or that lands damaged, keeps the user's only copy in the setup folder and
// is named in one message; everything else goes on.
TEST_F(InstallerTest, AFileNotInstalledStaysInTheSetupFolderAndIsNamed) {
  struct Case {
    const char* target;
    bool damaged;
    const char* text;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Kestrova\\KSV.exe", false,
       "KSV.exe: The process cannot access the file because it is being used by another process."},
      {"C:\\Program Files\\Kestrova\\KSV.exe", true,
       "KSV.exe: The installed copy differs from the original."},
      {"C:\\Windows\\RKSVPNEW.EXE", false, "Remove.exe: Access is denied."},
  };
  for (const Case& c : cases) {
    ui::HeadlessHost host;
    FakeSetup system;
    for (const std::string& name : kShipped) system.disk.Put(In(kSetup, name), name);
    if (c.damaged) {
      system.disk.damagingCopies.insert(c.target);
    } else {
      const std::string text = c.text;
      system.disk.failingCopies[c.target] = text.substr(text.find(": ") + 2);
    }
    host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
    Installer installer(host, system.Get());
    installer.Install();

    ASSERT_EQ(host.Messages().size(), 1u) << c.text;
    EXPECT_EQ(host.Messages()[0].box.title, "Small problem");
    EXPECT_EQ(host.Messages()[0].box.text,
              std::string("Kestrova was not installed completely. These files could not be "
                          "installed:\r\n") +
                  c.text);
    const std::string kept =
        std::string(c.target).find("RKSVP") != std::string::npos ? "Remove.exe" : "KSV.exe";
    std::vector<std::string> left{kept, "KillSU.bat", "setupKSV.exe"};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(system.disk.Names(kSetup), left);
    // No entry without an uninstaller in place.
    EXPECT_EQ(system.registry.keys.size(), kept == "Remove.exe" ? 0u : 1u);
    EXPECT_EQ(system.automation.saved.size(), 1u);
    EXPECT_EQ(system.starter.started.size(), 2u);
  }
}

TEST_F(InstallerTest, FromTheInstallationFolderNothingIsCopiedOntoItselfOrRemoved) {
  FakeSetup system;
  const std::string setup = "c:\\program files\\KESTROVA";  // the same folder, spelt otherwise
  system.disk.folders.insert({kInstall, setup});
  system.disk.ownPath = In(setup, "setupKSV.exe");
  for (const std::string& name : kShipped) system.disk.Put(In(setup, name), name);
  ui::HeadlessHost host;
  std::string dots;
  host.onDetach = [&](ui::Form& form) {
    if (form.Name() == "WaitForm") dots = form["lblDots"].Text();
  };
  host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
  Installer installer(host, system.Get());
  installer.Install();

  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(dots, " . . . . .");
  EXPECT_EQ(system.disk.Names(setup), (std::vector<std::string>{"KSV.exe", "KSV.txt", "KillSU.bat",
                                                                "Pointer.html", "setupKSV.exe"}));
  EXPECT_EQ(system.disk.Names(kInstall), std::vector<std::string>{});  // never written by this name
  EXPECT_EQ(system.disk.files["C:\\Windows\\RKSVP.EXE"].content, "Remove.exe");
  EXPECT_EQ(system.registry.keys.size(), 1u);
  EXPECT_EQ(system.automation.saved.size(), 1u);
  ASSERT_EQ(system.starter.started.size(), 2u);
  EXPECT_EQ(system.starter.started[0].program, "C:\\Program Files\\Kestrova\\KSV.exe");
}

// A test build of the installer tries fewer times; the batch file says so, and nothing else
// changes.
TEST_F(InstallerTest, TheBatchFileTriesAsOftenAsTheInstallerWasBuiltFor) {
  Press("Command1");
  Installer installer(host_, system_.Get(), 3);
  installer.Install();
  const std::string& script = system_.disk.files[In(kSetup, "KillSU.bat")].content;
  EXPECT_EQ(script, KillScript(std::string("setupKSV.exe"), 3));
  EXPECT_NE(script.find("for /l %%t in (1,1,3) do ("), std::string::npos);
  ASSERT_EQ(system_.starter.started.size(), 2u);
  EXPECT_EQ(system_.starter.started[1].program, "C:\\Windows\\System32\\cmd.exe");
}

TEST_F(InstallerTest, WithoutTheShellObjectTheRestCompletesSilently) {
  system_.automation.failAt = "create";
  Press("Command1");
  Run();
  EXPECT_TRUE(host_.Messages().empty());
  EXPECT_TRUE(system_.automation.saved.empty());
  EXPECT_EQ(system_.registry.keys.size(), 1u);
  EXPECT_EQ(system_.starter.started.size(), 2u);
}

// The shortcut is the last file the installation makes: its failure has a message of its own.
TEST_F(InstallerTest, AShortcutThatCannotBeSavedIsNamedAndTheRestCompletes) {
  system_.automation.failAt = "Save";
  Press("Command1");
  Run();
  ASSERT_EQ(Titles(), std::vector<std::string>{"Small problem"});
  EXPECT_EQ(host_.Messages()[0].box.text,
            "Kestrova was not installed completely. These files could not be installed:\r\n"
            "Kestrova.lnk: A link is in the way of C:\\Users\\Trader\\Desktop\\Kestrova.lnk.");
  for (const char* name : {"KSV.exe", "KSV.txt", "Pointer.html"}) ExpectInstalled(name, kInstall);
  EXPECT_EQ(system_.starter.started.size(), 2u);
}

TEST_F(InstallerTest, AnInstallerThatGetsNoInputEndsAsIfCancelled) {
  const FakeDisk before = system_.disk;
  Run();  // nothing queued: the system ends the program while the description is shown
  EXPECT_EQ(system_.disk.files, before.files);
  EXPECT_TRUE(system_.starter.started.empty());
}

TEST_F(InstallerTest, TheBatchFileNamesTheInstallerAsItIsCalled) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"setupKSV (1).exe", "setupKSV (1).exe"},
      {"100%.exe", "100%%.exe"},
      {"setup\xC3\xA9.exe", "SETUPK~1.EXE"},  // only its short name can be spelt
  };
  for (const auto& [name, spelt] : cases) {
    ui::HeadlessHost host;
    FakeSetup system;
    system.disk.ownPath = In(kSetup, name);
    for (const std::string& file : kShipped) system.disk.Put(In(kSetup, file), file);
    host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
    Installer installer(host, system.Get());
    installer.Install();
    EXPECT_EQ(system.disk.files[In(kSetup, "KillSU.bat")].content, KillScript(spelt)) << name;
  }
}

// Whenever the run is stopped, what has landed can be taken away again: the uninstaller is
// written under a name of its own and renamed whole into place, and the entry that names it
// comes before the installation folder and the first program file.
TEST_F(InstallerTest, TheUninstallerAndItsEntryComeBeforeTheFolderAndTheProgramFiles) {
  const std::string installed = "C:\\Windows\\RKSVP.EXE";
  std::vector<std::string> copied;
  std::vector<std::string> missing;  // the steps that found no way back in place
  const auto wayBack = [&](const std::string& step) {
    const auto key = system_.registry.keys.find(
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova");
    const bool whole = system_.disk.Exists(installed) &&
                       system_.disk.files[installed] == shipped_.files.at(In(kSetup, "Remove.exe"));
    if (!whole || key == system_.registry.keys.end() ||
        std::get<std::string>(key->second.at("UninstallString")) != installed) {
      missing.push_back(step);
    }
  };
  system_.disk.onCopy = [&](const std::string& to) {
    copied.push_back(to);
    if (to.starts_with(kInstall)) wayBack(to);
  };
  system_.disk.onMakeFolder = wayBack;
  Press("Command1");
  Run();
  ASSERT_EQ(copied.size(), 4u);
  EXPECT_EQ(copied[0], "C:\\Windows\\RKSVPNEW.EXE");
  EXPECT_TRUE(missing.empty()) << missing.front();
  EXPECT_FALSE(system_.disk.Exists("C:\\Windows\\RKSVPNEW.EXE"));
  EXPECT_TRUE(system_.disk.atRestart.empty());
}

// An older RKSVP.EXE held open (an uninstaller still running): the new one stays under its own
// name, which the entry names, and a copy replaces the old one at the next restart.
TEST_F(InstallerTest, AHeldUninstallerIsReplacedAtRestartAndTheEntryNamesTheNewOne) {
  system_.disk.Put("C:\\Windows\\RKSVP.EXE", "older");
  system_.disk.heldByOthers.insert("C:\\Windows\\RKSVP.EXE");
  Press("Command1");
  Run();
  EXPECT_TRUE(host_.Messages().empty());
  const FakeDisk::File shipped = shipped_.files.at(In(kSetup, "Remove.exe"));
  EXPECT_EQ(system_.disk.files["C:\\Windows\\RKSVP.EXE"].content, "older");
  EXPECT_EQ(system_.disk.files["C:\\Windows\\RKSVPNEW.EXE"], shipped);
  EXPECT_EQ(system_.disk.files["C:\\Windows\\RKSVPREP.EXE"], shipped);
  const std::vector<std::pair<std::string, std::string>> atRestart = {
      {"C:\\Windows\\RKSVPREP.EXE", "C:\\Windows\\RKSVP.EXE"}};
  EXPECT_EQ(system_.disk.atRestart, atRestart);
  ASSERT_EQ(system_.registry.keys.size(), 1u);
  EXPECT_EQ(std::get<std::string>(system_.registry.keys.begin()->second.at("UninstallString")),
            "C:\\Windows\\RKSVPNEW.EXE");
  EXPECT_EQ(system_.disk.Names(kSetup), (std::vector<std::string>{"KillSU.bat", "setupKSV.exe"}));
}

// Once RKSVP.EXE is free again, the next run puts its uninstaller there, the entry names it,
// and the copy that an earlier run left for the restart goes, so that the restart changes
// nothing back.
TEST_F(InstallerTest, AFreeUninstallerIsReplacedNowAndTheCopyForTheRestartGoes) {
  system_.disk.Put("C:\\Windows\\RKSVP.EXE", "older");
  system_.disk.Put("C:\\Windows\\RKSVPNEW.EXE", "older");
  system_.disk.Put("C:\\Windows\\RKSVPREP.EXE", "older");
  Press("Command1");
  Run();
  EXPECT_TRUE(host_.Messages().empty());
  ExpectInstalled("Remove.exe", "C:\\Windows");
  EXPECT_FALSE(system_.disk.Exists("C:\\Windows\\RKSVPNEW.EXE"));
  EXPECT_FALSE(system_.disk.Exists("C:\\Windows\\RKSVPREP.EXE"));
  EXPECT_EQ(std::get<std::string>(system_.registry.keys.begin()->second.at("UninstallString")),
            "C:\\Windows\\RKSVP.EXE");
}

// Without a desktop shell that answers, the installer starts both itself.
TEST_F(InstallerTest, WithoutADesktopShellTheInstallerStartsBothItself) {
  system_.starter.desktopShell = false;
  Press("Command1");
  Run();
  ASSERT_EQ(system_.starter.started.size(), 2u);
  EXPECT_EQ(system_.starter.started[0].program, "C:\\Program Files\\Kestrova\\KSV.exe");
  EXPECT_EQ(system_.starter.started[1].program, "C:\\Windows\\System32\\cmd.exe");
  EXPECT_EQ(system_.starter.ways, std::vector<FakeStarter::Way>(2, FakeStarter::Way::kPlain));
}

// The batch file that runs is the one this run wrote, still held against change when cmd is
// started.
TEST_F(InstallerTest, TheBatchFileIsHeldWhenItIsStarted) {
  bool heldAtStart = false;
  system_.starter.onStart = [&](const StartRequest& request) {
    if (!request.arguments.empty()) heldAtStart = system_.disk.held.count(In(kSetup, "KillSU.bat"));
  };
  system_.disk.Put(In(kSetup, "KillSU.bat"), "planted");
  system_.disk.Put(In(kSetup, "KillSU.bat.new"), "stale");
  Press("Command1");
  Run();
  EXPECT_TRUE(heldAtStart);
  EXPECT_EQ(system_.disk.files[In(kSetup, "KillSU.bat")].content,
            KillScript(std::string("setupKSV.exe")));
  EXPECT_FALSE(system_.disk.Exists(In(kSetup, "KillSU.bat.new")));
  EXPECT_EQ(system_.starter.started.size(), 2u);
}

// What lies in the way of the batch file, or changes it after its rename: nothing runs but the
// calculator, the installer stays in its folder, and what was planted is left as it was.
TEST_F(InstallerTest, ABatchFileThatCannotBeWrittenAsItsOwnIsNeverStarted) {
  struct Case {
    const char* what;
    std::function<void(FakeDisk&)> plant;
  };
  const std::string batch = In(kSetup, "KillSU.bat");
  const Case cases[] = {
      {"a folder at KillSU.bat.new", [&](FakeDisk& d) { d.folders.insert(batch + ".new"); }},
      {"KillSU.bat.new held open",
       [&](FakeDisk& d) {
         d.Put(batch + ".new", "planted");
         d.heldByOthers.insert(batch + ".new");
       }},
      {"a folder at KillSU.bat", [&](FakeDisk& d) { d.folders.insert(batch); }},
      {"KillSU.bat held open",
       [&](FakeDisk& d) {
         d.Put(batch, "planted");
         d.heldByOthers.insert(batch);
       }},
      {"KillSU.bat rewritten after the rename",
       [&](FakeDisk& d) { d.rewrittenAfterRename = "planted"; }},
  };
  for (const Case& c : cases) {
    ui::HeadlessHost host;
    FakeSetup system;
    for (const std::string& name : kShipped) system.disk.Put(In(kSetup, name), name);
    c.plant(system.disk);
    const FakeDisk planted = system.disk;
    host.QueueInput([&] { (*host.FindForm("HelpForm"))["Command1"].UserClick(); });
    Installer installer(host, system.Get());
    installer.Install();

    ASSERT_EQ(system.starter.started.size(), 1u) << c.what;
    EXPECT_EQ(system.starter.started[0].program, "C:\\Program Files\\Kestrova\\KSV.exe");
    EXPECT_TRUE(system.disk.Exists(In(kSetup, "setupKSV.exe"))) << c.what;
    EXPECT_TRUE(std::includes(system.disk.folders.begin(), system.disk.folders.end(),
                              planted.folders.begin(), planted.folders.end()))
        << c.what;
    if (planted.files.count(batch)) {
      EXPECT_EQ(system.disk.files[batch], planted.files.at(batch)) << c.what;
    }
    EXPECT_TRUE(host.Messages().empty()) << c.what;
  }
}

// A link at KillSU.bat.new is neither followed nor deleted through: it stays, what it leads to
// is untouched, and no batch file runs.
TEST_F(InstallerTest, ALinkAtTheNewBatchFileIsNotFollowedAndNothingRuns) {
  const std::string batch = In(kSetup, "KillSU.bat");
  const std::string theirs = "C:\\Users\\Trader\\Documents\\Taxes.xls";
  system_.disk.links[batch + ".new"] = theirs;
  system_.disk.Put(theirs, "mine");
  Press("Command1");
  Run();
  EXPECT_EQ(system_.disk.links.count(batch + ".new"), 1u);
  EXPECT_EQ(system_.disk.files[theirs].content, "mine");
  EXPECT_FALSE(system_.disk.Exists(batch));
  ASSERT_EQ(system_.starter.started.size(), 1u);
  EXPECT_EQ(system_.starter.started[0].program, "C:\\Program Files\\Kestrova\\KSV.exe");
  EXPECT_TRUE(system_.disk.Exists(In(kSetup, "setupKSV.exe")));
}

}  // namespace
}  // namespace ksv::setup
