#pragma once
// What the installer puts where: the installation's names, the files it copies and the part of
// the guide its description window shows.

#include <string_view>

#include "platform/Installation.h"

namespace ksv::setup {

using platform::kCalculatorFile;
using platform::kGuideFile;
using platform::kInstalledUninstaller;
using platform::kInstallFolder;
using platform::kProgramName;
using platform::kRestartUninstaller;
using platform::kStagedUninstaller;
using platform::kUninstallerFile;

// The files installed under their own names in the installation folder, in the order copied.
inline constexpr const char* kProgramFiles[] = {kGuideFile, "Pointer.html", kCalculatorFile};

// The description window shows the guide from this text on.
inline constexpr std::string_view kDescriptionStart = "What Kestrova Does";

}  // namespace ksv::setup
