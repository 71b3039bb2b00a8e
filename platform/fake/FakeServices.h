#pragma once
// Services for the tests and the headless scenario runner: fixed answers that a test sets.

#include <string>

#include "platform/Services.h"
#include "platform/StdFiles.h"
#include "platform/fake/FakeLauncher.h"
#include "platform/fake/FakePrinter.h"

namespace ksv::platform {

class FakeClock final : public Clock {
 public:
  CivilDate today{2009, 1, 5};
  int hour = 9, minute = 30, second = 0;
  CivilDate Today() override { return today; }
  LocalTime Now() override { return {today, hour, minute, second}; }
};

class FakeRegional final : public Regional {
 public:
  Locale locale = EnglishUnitedStates();
  Locale UserLocale() override { return locale; }
};

class FakeFolders final : public Folders {
 public:
  std::string programFolder = "C:\\Program Files\\Kestrova\\";
  std::string windowsFolder = "C:\\Windows\\";
  std::string userDataFolder;  // none unless a test names one
  std::string ProgramFolder() override { return programFolder; }
  std::string WindowsFolder() override { return windowsFolder; }
  std::string UserDataFolder() override { return userDataFolder; }
};

class FakeVersion final : public VersionInfo {
 public:
  std::string versionText = "1.0.0";
  std::string VersionText() override { return versionText; }
};

// All of them in one object, for a test that needs them together.
struct FakeServices {
  FakeClock clock;
  FakeRegional regional;
  FakeFolders folders;
  FakeVersion version;
  StdFiles files;
  FakePrinter printer;
  FakeLauncher launcher;
  Services Get() { return {clock, regional, folders, version, files, printer, launcher}; }
};

}  // namespace ksv::platform
