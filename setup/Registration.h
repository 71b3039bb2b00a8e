#pragma once
// The installer's two pieces of system integration, both written on every run over what an
// earlier run left, and neither reporting a failure: the entry in the system's list of
// installed programs and the shortcut on the desktop of the user who installs.

#include <string>

#include "setup/SetupPlatform.h"

namespace ksv::setup {

inline constexpr char kUninstallKeys[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// The key under HKEY_LOCAL_MACHINE that the entry named `name` lives in.
std::string UninstallKey(const std::string& name);

// The values DisplayName (the name) and UninstallString (the command), and no others.
void RegisterUninstall(MachineRegistry& registry, const std::string& name,
                       const std::string& command);

// name + ".lnk" on the current user's desktop, pointing at folder + file and working in
// folder, which ends with "\". Any failing step skips the rest.
void MakeDesktopShortcut(Automation& automation, const std::string& name, const std::string& folder,
                         const std::string& file);

}  // namespace ksv::setup
