#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "uninstall/RemovalPlan.h"
#include "uninstall/Report.h"

namespace ksv::uninstall {
namespace {

const SystemFolders kFolders{"C:\\Users\\Trader\\Desktop", "C:\\Windows"};

// Every item of the plan with one outcome, and the uninstaller's own files with another.
std::vector<Result> Results(Outcome items, Outcome uninstaller) {
  std::vector<Result> results;
  for (const Item& item : RemovalPlan(kFolders)) {
    results.push_back({item, item.kind == ItemKind::kUninstaller ? uninstaller : items});
  }
  return results;
}

// Only an item that could not be removed keeps the way back; a link left alone or a folder
// that holds other files would be the same on every later run.
TEST(UninstallReportTest, OnlyAFailedItemKeepsTheUninstallerAndItsEntry) {
  const std::pair<Outcome, bool> cases[] = {
      {Outcome::kRemoved, false},   {Outcome::kWasAbsent, false}, {Outcome::kKeptNotEmpty, false},
      {Outcome::kAtRestart, false}, {Outcome::kLeftLink, false},  {Outcome::kBehindLink, false},
      {Outcome::kFailed, true},
  };
  for (const auto& [outcome, keeps] : cases) {
    std::vector<Result> results = Results(Outcome::kRemoved, Outcome::kRemoved);
    results[2].outcome = outcome;
    EXPECT_EQ(KeepsWayBack(results), keeps) << static_cast<int>(outcome);
  }
}

TEST(UninstallReportTest, TheMessageSaysWhatStaysToRunTheUninstallerAgain) {
  std::vector<Result> results = Results(Outcome::kRemoved, Outcome::kKeptForRetry);
  results[0].outcome = Outcome::kFailed;        // KSV.exe, held by a running calculator
  for (Result& result : results) {
    if (result.item.kind == ItemKind::kMachineKey) result.outcome = Outcome::kKeptForRetry;
    // The name that the installer writes first is gone once it has renamed it.
    if (result.item.path == "C:\\Windows\\RKSVPNEW.EXE") result.outcome = Outcome::kWasAbsent;
  }
  const Message message = FinalMessage(results);
  EXPECT_FALSE(message.complete);
  EXPECT_EQ(message.text,
            "Kestrova could not be removed completely. These items are still on your system:\r\n"
            "C:\\Program Files\\Kestrova\\KSV.exe\r\n\r\n"
            "Close any program that uses them, then run the uninstaller again.\r\n\r\n"
            "The uninstaller and its entry stay for that:\r\n"
            "C:\\Windows\\RKSVP.EXE\r\n"
            "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova");
}

}  // namespace
}  // namespace ksv::uninstall
