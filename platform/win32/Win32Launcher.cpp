#include "platform/win32/Win32Launcher.h"

#include <windows.h>
#include <shellapi.h>

#include "common/CommandLine.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf8.h"

namespace ksv::platform {

std::string Win32Launcher::ProgramForFile(const std::string& file, const std::string& folder) {
  // A buffer of blanks, as long as the longest path the system returns; its answer is
  // trimmed by the caller.
  std::wstring result(MAX_PATH, L' ');
  FindExecutableW(win32::ToUtf16(file).c_str(), win32::ToUtf16(folder).c_str(), result.data());
  return win32::ToUtf8(result);
}

bool Win32Launcher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  // The program is named on its own as well as quoted at the head of the command line, so
  // that no blank in its path can make the system start another one.
  std::wstring commandLine = win32::ToUtf16(BuildCommandLine(program, arguments));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(win32::ToUtf16(program).c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

std::optional<StartFailure> Win32Launcher::StartElevated(
    const std::string& program, const std::vector<std::string>& arguments) {
  // CreateProcess refuses a program whose manifest requires administrator rights
  // (ERROR_ELEVATION_REQUIRED); the shell's "runas" asks the user for them instead. The shell
  // shows no message of its own, and finishes before it returns, since the caller may end next.
  const std::wstring file = win32::ToUtf16(program);
  const std::wstring words = win32::ToUtf16(JoinArguments(arguments));
  SHELLEXECUTEINFOW start{};
  start.cbSize = sizeof start;
  start.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
  start.hwnd = GetActiveWindow();  // the prompt belongs to the window the user chose from
  start.lpVerb = L"runas";
  start.lpFile = file.c_str();
  start.lpParameters = words.c_str();
  start.nShow = SW_SHOWNORMAL;
  if (ShellExecuteExW(&start)) return std::nullopt;
  const DWORD code = GetLastError();
  return StartFailure{code, SystemErrorText(code)};
}

bool Win32Launcher::OpenAddress(const std::string& address) {
  const HINSTANCE result = ShellExecuteW(nullptr, L"open", win32::ToUtf16(address).c_str(), nullptr,
                                         nullptr, SW_SHOWNORMAL);
  // ShellExecute reports success by a value above 32.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace ksv::platform
