// KSV.exe: the main window on the Win32 host. Loading it is the program's start.

#include <windows.h>

#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/win32/Win32Services.h"
#include "ui/win32/Win32Host.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The calculator runs from any folder a user unzipped it to: the libraries it loads as it
  // goes come from the system's folder alone.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
  ksv::ui::win32::Win32Host host;  // first made, last gone: it outlives every form
  ksv::platform::Win32Services services;
  ksv::ProgramState state;
  ksv::MainForm mainForm(host, services.Get(), state);
  mainForm.Start();
  return host.Run();
}
