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
  // An installed uninstaller: the running one can only go once it has ended, and each goes only
  // once nothing else is left, so that the way back stays while anything does.
  kUninstaller,
  kMachineKey,  // a registry key under HKEY_LOCAL_MACHINE, with its values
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

// Files first (so that the folder is empty when its turn comes), then the folders, then the
// uninstaller's own files, then the uninstall entry: whenever a removal is stopped, what is left
// still has the uninstaller and its entry to take it away.
std::vector<Item> RemovalPlan(const SystemFolders& folders);

}  // namespace ksv::uninstall
