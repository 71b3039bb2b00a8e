#pragma once
// What an installation of Kestrova leaves on the system, as data: the uninstaller removes
// these items and nothing else. Paths are UTF-8.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Installation.h"

namespace ksv::uninstall {

inline constexpr std::string_view kInstalledName = platform::kInstalledUninstaller;

enum class ItemKind {
  kFile,         // removed when present; retried while another program holds it
  kEmptyFolder,  // removed only when nothing is left in it
  kMachineKey,   // a registry key under HKEY_LOCAL_MACHINE, with its values
};

struct Item {
  ItemKind kind;
  std::string path;  // a full path, or for kMachineKey the key below HKEY_LOCAL_MACHINE
};

// The folders as the system reports them; a trailing backslash is optional. The installation
// folder is not among them: it is the fixed one that the installer writes, wherever the system
// says its program files are.
struct SystemFolders {
  std::string desktop;
  std::string windows;
  std::string userData = {};  // the uninstalling user's application data (roaming); may be empty
};

// "C:\Program Files\Kestrova", without its trailing backslash.
std::string InstallationFolder();

std::string JoinPath(std::string_view folder, std::string_view name);

// Where the installer put the uninstaller: the Windows folder, "RKSVP.EXE".
std::string InstalledUninstaller(const SystemFolders& folders);

// Files first (so that the folder is empty when its turn comes), then the folder, then the
// uninstall entry. The uninstaller's own file is not in the plan: when it is the running
// program it can only go once the program has ended.
std::vector<Item> RemovalPlan(const SystemFolders& folders);

}  // namespace ksv::uninstall
