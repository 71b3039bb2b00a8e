#include <windows.h>

#include "common/CommandLine.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {

bool Win32Starter::Start(const StartRequest& request) {
  using ksv::win32::ToUtf16;
  // The program is named on its own as well as quoted at the head of the command line: no
  // blank in its path can make the system start another one.
  std::wstring commandLine = ToUtf16(BuildCommandLine(request.program, request.arguments));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = request.show == WindowShow::kMinimized ? SW_SHOWMINIMIZED : SW_SHOWNORMAL;
  const std::wstring folder = ToUtf16(request.workingFolder);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(ToUtf16(request.program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      0, nullptr, folder.empty() ? nullptr : folder.c_str(), &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

}  // namespace ksv::setup::win32
