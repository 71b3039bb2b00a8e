#pragma once
// The system services of platform/Services.h as Windows provides them.

#include <string>

#include "platform/Services.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Launcher.h"
#include "platform/win32/Win32Printer.h"

namespace ksv::platform {

class Win32Clock final : public Clock {
 public:
  CivilDate Today() override;
  LocalTime Now() override;
};

// The user's regional settings, read afresh at each call.
class Win32Regional final : public Regional {
 public:
  Locale UserLocale() override;
};

class Win32Folders final : public Folders {
 public:
  std::string ProgramFolder() override;
  std::string WindowsFolder() override;
  std::string UserDataFolder() override;
};

// The version resource of the running program.
class Win32Version final : public VersionInfo {
 public:
  std::string VersionText() override;
};

struct Win32Services {
  Win32Clock clock;
  Win32Regional regional;
  Win32Folders folders;
  Win32Version version;
  Win32Files files;
  Win32Printer printer;
  Win32Launcher launcher;
  Services Get() { return {clock, regional, folders, version, files, printer, launcher}; }
};

}  // namespace ksv::platform
