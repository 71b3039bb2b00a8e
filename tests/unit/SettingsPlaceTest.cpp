#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "mainwin/MainForm.h"
#include "platform/fake/FakeServices.h"
#include "settings/Settings.h"
#include "settings/SettingsPlace.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

constexpr char kInstalled[] = "C:\\Program Files\\Kestrova\\";
constexpr char kUserData[] = "C:\\Users\\Trader\\AppData\\Roaming\\";
constexpr char kUsersOwn[] = "C:\\Users\\Trader\\AppData\\Roaming\\Kestrova\\";

Money Amount(double value) { return M(value).value(); }

TEST(SettingsPlaceTest, OnlyTheInstallationFolderSendsTheFileToTheUsersOwnFolder) {
  struct Case {
    const char* programFolder;
    bool installed;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Kestrova\\", true},
      {"c:\\PROGRAM FILES\\kestrova", true},
      {"C:/Program Files/Kestrova/", true},
      {"C:\\Program Files\\Kestrova2\\", false},
      {"C:\\Program Files\\", false},
      {"C:\\Users\\Trader\\Downloads\\Kestrova 1.0\\", false},
      {"/tmp/ksv-scenario-1/", false},
  };
  platform::FakeFolders folders;
  folders.userDataFolder = kUserData;
  for (const Case& c : cases) {
    const SettingsPlace place = FindSettingsPlace(c.programFolder, folders);
    EXPECT_EQ(IsInstallationFolder(c.programFolder), c.installed) << c.programFolder;
    EXPECT_EQ(place.folder, c.installed ? kUsersOwn : c.programFolder) << c.programFolder;
    EXPECT_EQ(place.installedFolder, c.installed ? c.programFolder : "") << c.programFolder;
  }
  // A system that names no application data for the user leaves the file beside the program.
  folders.userDataFolder.clear();
  const SettingsPlace place = FindSettingsPlace(kInstalled, folders);
  EXPECT_EQ(place.folder, kInstalled);
  EXPECT_EQ(place.installedFolder, "");
}

// A disk in memory where, as for an ordinary user on Windows, nothing can be written in the
// installation folder.
class UserDisk final : public platform::Files {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> folders{"C:\\Users\\Trader\\AppData\\Roaming"};

  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  platform::ReadResult ReadAll(const std::string& path, std::uint64_t limit) override {
    if (!Exists(path)) return {false, {}, "The system cannot find the file specified."};
    return platform::WithinLimit(files[path], limit);
  }
  platform::ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) override {
    return ReadAll(path, limit);
  }
  std::unique_ptr<platform::FileWriter> BeginReplace(const std::string& path,
                                                     std::string& error) override {
    const std::string folder = path.substr(0, path.rfind('\\'));
    if (path.starts_with(kInstalled) || !folders.count(folder)) {
      error = path.starts_with(kInstalled) ? "Access is denied."
                                           : "The system cannot find the path specified.";
      return nullptr;
    }
    return std::make_unique<Writer>(*this, path);
  }
  platform::Failure MakeFolder(const std::string& path) override {
    if (path.starts_with(kInstalled)) return "Access is denied.";
    folders.insert(path);
    return std::nullopt;
  }

 private:
  class Writer final : public platform::FileWriter {
   public:
    Writer(UserDisk& disk, std::string path) : disk_(disk), path_(std::move(path)) {}
    platform::Failure Write(std::string_view bytes) override {
      content_ += bytes;
      return std::nullopt;
    }
    platform::Failure Commit() override {
      disk_.files[path_] = content_;
      return std::nullopt;
    }

   private:
    UserDisk& disk_;
    std::string path_;
    std::string content_;
  };
};

// The installed calculator, run by an ordinary user, from its start to a saved commission form.
struct InstalledCalculator {
  InstalledCalculator() {
    services.folders.programFolder = kInstalled;
    services.folders.userDataFolder = kUserData;
  }
  void Start() {
    platform::Services parts = services.Get();
    mainForm = std::make_unique<MainForm>(
        host, platform::Services{parts.clock, parts.regional, parts.folders, parts.version, disk,
                                 parts.printer, parts.launcher},
        state);
    mainForm->Start();
  }
  void SaveFees(const char* stockTradeFee) {
    mainForm->Form()["mnuCommissions"].UserClick();
    ui::Form* form = host.FindForm("CommissionForm");
    ASSERT_NE(form, nullptr);
    (*form)["Text1"].UserEditedText(stockTradeFee);
    (*form)["Command1"].UserClick();
  }

  ui::HeadlessHost host;
  platform::FakeServices services;
  UserDisk disk;
  ProgramState state;
  std::unique_ptr<MainForm> mainForm;
};

std::string FileOf(Money stockTradeFee) {
  Commissions fees;
  fees.stockTrade = stockTradeFee;
  return SettingsFileText(fees);
}

TEST(SettingsPlaceTest, TheInstalledCalculatorReadsTheInstalledFeesAndSavesTheUsersOwn) {
  InstalledCalculator calculator;
  const std::string installed = FileOf(Amount(7));
  calculator.disk.files[std::string(kInstalled) + "KSV.INI"] = installed;
  calculator.Start();
  EXPECT_EQ(calculator.state.commissions.stockTrade, Amount(7));

  calculator.SaveFees("9.99");
  EXPECT_TRUE(calculator.host.Messages().empty());
  EXPECT_EQ(calculator.disk.files[std::string(kUsersOwn) + "KSV.INI"], FileOf(Amount(9.99)));
  EXPECT_EQ(calculator.disk.files[std::string(kInstalled) + "KSV.INI"], installed);

  // The next start reads the user's own file, no longer the installed one.
  InstalledCalculator next;
  next.disk = calculator.disk;
  next.Start();
  EXPECT_EQ(next.state.commissions.stockTrade, Amount(9.99));
  EXPECT_TRUE(next.host.Messages().empty());
}

TEST(SettingsPlaceTest, AFirstSaveWithNoInstalledFileMakesTheUsersFolder) {
  InstalledCalculator calculator;
  calculator.Start();
  calculator.SaveFees("15");
  EXPECT_TRUE(calculator.host.Messages().empty());
  EXPECT_TRUE(calculator.disk.folders.count(std::string(kUsersOwn, sizeof kUsersOwn - 2)));
  EXPECT_EQ(calculator.disk.files[std::string(kUsersOwn) + "KSV.INI"], FileOf(Amount(15)));
  EXPECT_EQ(calculator.disk.files.count(std::string(kInstalled) + "KSV.INI"), 0u);
}

// What an ordinary user met before: the save into the installation folder refused.
TEST(SettingsPlaceTest, WithoutTheUsersFolderTheRefusedWriteIsSaidStepByStep) {
  InstalledCalculator calculator;
  calculator.services.folders.userDataFolder.clear();
  calculator.Start();
  calculator.SaveFees("15");
  ASSERT_EQ(calculator.host.Messages().size(), 7u);
  EXPECT_EQ(calculator.host.Messages()[0].box.text,
            "Access is denied. saving INI file doing saving program INI file");
  EXPECT_TRUE(calculator.disk.files.empty());
}

}  // namespace
}  // namespace ksv
