#include "uninstall/RemovalPlan.h"

#include "platform/Installation.h"

namespace ksv::uninstall {
namespace {

enum class Base { kInstallFolder, kDesktop, kUserData, kWindows, kMachine };

struct PlanRow {
  Base base;
  std::string_view name;
  ItemKind kind;
};

// The calculator first: it is the file most likely to be held by a calculator that is ending.
constexpr PlanRow kPlan[] = {
    {Base::kInstallFolder, "KSV.exe", ItemKind::kFile},
    {Base::kInstallFolder, "KSV.txt", ItemKind::kFile},
    {Base::kInstallFolder, "Pointer.html", ItemKind::kFile},
    {Base::kInstallFolder, "KSV.INI", ItemKind::kFile},
    {Base::kInstallFolder, "KSVRATE.INI", ItemKind::kFile},  // the payoff chart's rate
    {Base::kDesktop, "Kestrova.lnk", ItemKind::kFile},
    // The fees that the installed calculator saved for the user who uninstalls.
    {Base::kUserData, "Kestrova\\KSV.INI", ItemKind::kFile},
    {Base::kUserData, "Kestrova\\KSVRATE.INI", ItemKind::kFile},
    {Base::kUserData, "Kestrova", ItemKind::kEmptyFolder},
    {Base::kInstallFolder, "", ItemKind::kEmptyFolder},  // the folder itself
    // The copy that waits to replace an RKSVP.EXE held open when the installer ran.
    {Base::kWindows, platform::kRestartUninstaller, ItemKind::kFile},
    // The uninstaller as it was written, named by the entry while an older RKSVP.EXE was held.
    {Base::kWindows, platform::kStagedUninstaller, ItemKind::kUninstaller},
    {Base::kWindows, kInstalledName, ItemKind::kUninstaller},
    {Base::kMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova",
     ItemKind::kMachineKey},
};

std::string PathOf(const PlanRow& row, const SystemFolders& folders) {
  switch (row.base) {
    case Base::kInstallFolder:
      return row.name.empty() ? InstallationFolder() : JoinPath(InstallationFolder(), row.name);
    case Base::kDesktop:
      return JoinPath(folders.desktop, row.name);
    case Base::kUserData:
      return JoinPath(folders.userData, row.name);
    case Base::kWindows:
      return JoinPath(folders.windows, row.name);
    case Base::kMachine:
      return std::string(row.name);
  }
  return {};
}

}  // namespace

std::string InstallationFolder() {
  std::string folder = platform::kInstallFolder;
  folder.pop_back();
  return folder;
}

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\') path += '\\';
  path += name;
  return path;
}

std::string InstalledUninstaller(const SystemFolders& folders) {
  return JoinPath(folders.windows, kInstalledName);
}

std::vector<Item> RemovalPlan(const SystemFolders& folders) {
  std::vector<Item> items;
  for (const PlanRow& row : kPlan) {
    if (row.base == Base::kUserData && folders.userData.empty()) continue;
    items.push_back({row.kind, PathOf(row, folders)});
  }
  return items;
}

}  // namespace ksv::uninstall
