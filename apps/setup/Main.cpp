// setupKSV.exe: installs Kestrova from the folder that holds it, in one straight run.

#include <windows.h>

#include "setup/Installer.h"
#include "setup/win32/Win32SetupServices.h"
#include "ui/win32/Win32Host.h"

namespace {

// The batch file's tries: fewer only in the test build that apps/setup makes beside the real
// one, for the test of an installer that cannot be deleted, which would wait a minute.
#ifdef KSV_TEST_KILL_TRIES
constexpr int kKillTries = KSV_TEST_KILL_TRIES;
#else
constexpr int kKillTries = ksv::setup::kKillTries;
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // An installer is run from a downloads folder, where anything may lie: the libraries that it
  // loads as it goes come from the system's folder alone.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  try {
    ksv::ui::win32::Win32Host host;  // first made, last gone: it outlives every form
    ksv::setup::win32::Win32SetupServices services;
    ksv::setup::Installer installer(host, services.Get(), kKillTries);
    installer.Install();
  } catch (...) {
    return 1;  // only an allocation can throw; there is nothing sensible left to show
  }
  return 0;
}
