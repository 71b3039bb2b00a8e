// Remove.exe: removes Kestrova from the system. Installed as RKSVP.EXE in the Windows folder,
// started with "/YesSir" by the calculator and without arguments by the system's list of
// installed programs.

#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "uninstall/Command.h"
#include "uninstall/win32/Win32Uninstall.h"

namespace {

std::vector<std::string> Arguments() {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 1; words && i < count; ++i) arguments.push_back(ksv::win32::ToUtf8(words[i]));
  LocalFree(words);
  return arguments;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // Run with administrator rights, from the Windows folder or from the helper's folder: the
  // libraries that it loads as it goes come from the system's folder alone.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  try {
    return ksv::uninstall::win32::Run(ksv::uninstall::ParseCommand(Arguments()));
  } catch (...) {
    return 1;  // only an allocation can throw; there is nothing sensible left to show
  }
}
