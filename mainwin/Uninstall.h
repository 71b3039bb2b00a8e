#pragma once
// The Files menu's "Uninstall Kestrova": asks, starts the uninstaller with administrator rights
// and ends the calculator once it runs.

#include <string>

#include "platform/Launcher.h"
#include "ui/Host.h"

namespace ksv {

inline constexpr const char* kUninstallerFileName = "RKSVP.EXE";

void StartUninstaller(const std::string& windowsFolder, platform::Launcher& launcher,
                      ui::Host& host);

}  // namespace ksv
