#include "uninstall/RemovalPlan.h"

namespace ksv::uninstall {
namespace {

enum class Base { kInstallFolder, kProgramFiles, kDesktop, kMachine };

struct PlanRow {
  Base base;
  std::string_view name;
  ItemKind kind;
};

constexpr std::string_view kFolderName = "Kestrova";

// The calculator first: it is the file most likely to be held by a calculator that is ending.
constexpr PlanRow kPlan[] = {
    {Base::kInstallFolder, "KSV.exe", ItemKind::kFile},
    {Base::kInstallFolder, "KSV.txt", ItemKind::kFile},
    {Base::kInstallFolder, "Pointer.html", ItemKind::kFile},
    {Base::kInstallFolder, "KSV.INI", ItemKind::kFile},
    {Base::kDesktop, "Kestrova.lnk", ItemKind::kFile},
    {Base::kProgramFiles, kFolderName, ItemKind::kEmptyFolder},
    {Base::kMachine, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova",
     ItemKind::kMachineKey},
};

std::string PathOf(const PlanRow& row, const SystemFolders& folders) {
  switch (row.base) {
    case Base::kInstallFolder:
      return JoinPath(JoinPath(folders.programFiles, kFolderName), row.name);
    case Base::kProgramFiles:
      return JoinPath(folders.programFiles, row.name);
    case Base::kDesktop:
      return JoinPath(folders.desktop, row.name);
    case Base::kMachine:
      return std::string(row.name);
  }
  return {};
}

}  // namespace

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
  for (const PlanRow& row : kPlan) items.push_back({row.kind, PathOf(row, folders)});
  return items;
}

}  // namespace ksv::uninstall
