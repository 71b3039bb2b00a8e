#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "uninstall/RemovalPlan.h"

namespace ksv::uninstall {
namespace {

const SystemFolders kFolders{"C:\\Users\\Trader\\Desktop", "C:\\Windows",
                             "C:\\Users\\Trader\\AppData\\Roaming"};

size_t IndexOf(const std::vector<Item>& plan, const std::string& path) {
  const auto it = std::find_if(plan.begin(), plan.end(),
                               [&](const Item& item) { return item.path == path; });
  return static_cast<size_t>(it - plan.begin());
}

// Whenever a removal is stopped, what is left still has the uninstaller and its entry: each
// file goes before its folder, the uninstaller's files after everything else, the entry last.
TEST(RemovalPlanTest, FilesThenFoldersThenTheUninstallerThenItsEntry) {
  const std::vector<Item> plan = RemovalPlan(kFolders);
  ASSERT_FALSE(plan.empty());
  EXPECT_EQ(plan.back().kind, ItemKind::kMachineKey);
  EXPECT_EQ(plan.back().path, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova");
  size_t firstUninstaller = plan.size();
  for (size_t i = 0; i < plan.size(); ++i) {
    const Item& item = plan[i];
    if (item.kind == ItemKind::kUninstaller) {
      firstUninstaller = std::min(firstUninstaller, i);
    } else if (item.kind != ItemKind::kMachineKey) {
      EXPECT_LT(i, firstUninstaller) << item.path << " comes after an uninstaller";
    }
    if (item.kind == ItemKind::kEmptyFolder) {
      for (size_t j = 0; j < plan.size(); ++j) {
        if (plan[j].path.starts_with(item.path + "\\")) {
          EXPECT_LT(j, i) << plan[j].path << " comes after its folder";
        }
      }
    }
  }
  // The installer's two names for the uninstaller are both its own; the copy that waits for
  // the restart is a plain file.
  const std::pair<const char*, ItemKind> windows[] = {
      {"C:\\Windows\\RKSVPREP.EXE", ItemKind::kFile},
      {"C:\\Windows\\RKSVPNEW.EXE", ItemKind::kUninstaller},
      {"C:\\Windows\\RKSVP.EXE", ItemKind::kUninstaller},
  };
  for (const auto& [path, kind] : windows) {
    const size_t at = IndexOf(plan, path);
    ASSERT_LT(at, plan.size()) << path;
    EXPECT_EQ(plan[at].kind, kind) << path;
  }
  EXPECT_EQ(InstalledUninstaller(kFolders), "C:\\Windows\\RKSVP.EXE");
}

}  // namespace
}  // namespace ksv::uninstall
