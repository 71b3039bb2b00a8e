#pragma once
// System services the calculator uses, each behind a small interface: a Win32 implementation
// in platform/win32/ and a test one in platform/fake/.

#include <string>

#include "common/Calendar.h"
#include "common/Locale.h"
#include "platform/Files.h"
#include "platform/Launcher.h"
#include "platform/Printer.h"

namespace ksv::platform {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CivilDate Today() = 0;
  virtual LocalTime Now() = 0;
};

class Regional {
 public:
  virtual ~Regional() = default;
  virtual Locale UserLocale() = 0;
};

class Folders {
 public:
  virtual ~Folders() = default;
  // Each ends in "\" so that a file name can be appended.
  virtual std::string ProgramFolder() = 0;
  virtual std::string WindowsFolder() = 0;
  // The user's own application data (roaming), which follows them from machine to machine;
  // empty when the system names none.
  virtual std::string UserDataFolder() = 0;
};

class VersionInfo {
 public:
  virtual ~VersionInfo() = default;
  // major.minor.revision of the running calculator.
  virtual std::string VersionText() = 0;
};

struct Services {
  Clock& clock;
  Regional& regional;
  Folders& folders;
  VersionInfo& version;
  Files& files;
  Printer& printer;
  Launcher& launcher;
};

}  // namespace ksv::platform
