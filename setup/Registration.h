#pragma once
// The installer's two pieces of system integration, both written on every run over what an
// earlier run left, and neither reporting a failure: the entry in the system's list of
// installed programs and the shortcut on the desktop of the user who installs.

#include <cstdint>
#include <string>

#include "setup/SetupPlatform.h"

namespace ksv::setup {

inline constexpr char kUninstallKeys[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The key under HKEY_LOCAL_MACHINE that the entry named `name` lives in.
std::string UninstallKey(const std::string& name);

// What the system's list of programs shows of an installation.
struct UninstallEntry {
  std::string name;        // DisplayName
  std::string command;     // UninstallString
  std::string icon;        // DisplayIcon: the file whose first icon is shown
  std::string version;     // DisplayVersion
  std::string folder;      // InstallLocation
  std::uint32_t sizeKb{};  // EstimatedSize, in kilobytes
};

// Those values, the maker as Publisher and its address as URLInfoAbout, and NoModify and
// NoRepair as 1: the uninstaller is the only action the entry offers.
void RegisterUninstall(MachineRegistry& registry, const UninstallEntry& entry);

// Kilobytes as EstimatedSize counts them: a started one counts whole.
std::uint32_t SizeInKb(std::uint64_t bytes);

// name + ".lnk" on the current user's desktop, pointing at folder + file and working in
// folder, which ends with "\". Any failing step skips the rest; only the save's failure, which
// names the file, is returned.
Failure MakeDesktopShortcut(Automation& automation, const std::string& name,
                            const std::string& folder, const std::string& file);

}  // namespace ksv::setup
