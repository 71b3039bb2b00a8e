#pragma once
// Where the calculator keeps what it keeps between runs (KSV.INI). Beside itself, wherever a
// copy of it lies; but an installed calculator lies in a folder that only administrators can
// write, and there each user keeps their own file in their own application data, and reads the
// installed one only until they first save.

#include <string>

#include "platform/Services.h"

namespace ksv {

struct SettingsPlace {
  std::string folder;           // the file is saved here; ends in "\"
  std::string installedFolder = {};  // read while folder holds no file; empty: it is folder
};

// Whether folder is the installation folder that the installer writes, whatever its case,
// slashes or trailing backslash.
bool IsInstallationFolder(const std::string& folder);

// From the installation folder, the user's own folder (their application data's "Kestrova\"),
// when the system names one; from any other folder, that folder itself.
SettingsPlace FindSettingsPlace(const std::string& programFolder, platform::Folders& folders);

// The path to read the file name from: the user's own file where there is one, else the
// installed one.
std::string PathToRead(const SettingsPlace& place, const std::string& name, platform::Files& files);

// Makes the user's own folder, which their first save creates; beside the program there is
// nothing to make.
platform::Failure MakeSaveFolder(const SettingsPlace& place, platform::Files& files);

}  // namespace ksv
