// InstallBench.exe SETUP: the installation's time as a user sees it. Starts the installer SETUP
// (a full path, in a setup folder that holds the shipped files and nothing else) as a
// double-click does, presses Install on its first window, and times from that click to the
// calculator's window on the screen and to the setup folder being empty (the batch file has
// deleted the installer and itself). Run in a fresh prefix, as a first installation is.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/Milliseconds.h"
#include "tools/driver/ProgramWindows.h"
#include "ui/win32/AutomationProtocol.h"

namespace {

constexpr ULONGLONG kLimitMs = 60000;
constexpr DWORD kPollMs = 10;

struct Shown {
  HWND found = nullptr;
};

BOOL CALLBACK MatchCalculator(HWND hwnd, LPARAM lParam) noexcept {
  const auto atom = static_cast<ATOM>(
      reinterpret_cast<UINT_PTR>(GetPropW(hwnd, ksv::automation::kNameProperty)));
  wchar_t name[64] = {};
  if (atom == 0 || GlobalGetAtomNameW(atom, name, 64) == 0 || lstrcmpW(name, L"MainForm") != 0 ||
      !IsWindowVisible(hwnd)) {
    return TRUE;
  }
  reinterpret_cast<Shown*>(lParam)->found = hwnd;
  return FALSE;
}

// The calculator's main window, of whichever process shows it.
HWND CalculatorWindow() {
  Shown shown;
  EnumWindows(MatchCalculator, reinterpret_cast<LPARAM>(&shown));
  return shown.found;
}

bool IsEmptyFolder(const std::wstring& folder) {
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  bool empty = true;
  do {
    const std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") empty = false;
  } while (empty && FindNextFileW(search, &found));
  FindClose(search);
  return empty;
}

void EndCalculator(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId)) {
    TerminateProcess(process, 0);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  if (argc != 2) {
    std::fprintf(stderr, "usage: InstallBench SETUP\n");
    return 2;
  }
  const std::wstring program = argv[1];
  const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &info)) {
    std::printf("Installation: the installer could not be started\n");
    return 1;
  }
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);

  const ULONGLONG deadline = GetTickCount64() + kLimitMs;
  HWND button = nullptr;
  while (!button && GetTickCount64() < deadline) {
    HWND form = ksv::driver::FindForm(info.dwProcessId, "HelpForm");
    if (form && IsWindowVisible(form)) {
      ksv::driver::SendWithin(form, WM_NULL, 0, 0);  // whatever it does as it shows is done
      button = ksv::driver::FindControl(form, "Command1");
    }
    if (!button) Sleep(kPollMs);
  }
  if (!button) {
    std::printf("Installation: the installer's window with Install did not show\n");
    return 1;
  }
  LARGE_INTEGER clicked, now;
  QueryPerformanceCounter(&clicked);
  PostMessageW(button, BM_CLICK, 0, 0);
  double calculatorMs = -1;
  double emptiedMs = -1;
  HWND calculator = nullptr;
  while ((calculatorMs < 0 || emptiedMs < 0) && GetTickCount64() < deadline) {
    Sleep(kPollMs);
    QueryPerformanceCounter(&now);
    if (calculatorMs < 0 && (calculator = CalculatorWindow())) {
      calculatorMs = ksv::bench::Milliseconds(clicked, now);
    }
    if (emptiedMs < 0 && IsEmptyFolder(folder)) emptiedMs = ksv::bench::Milliseconds(clicked, now);
  }
  if (calculator) EndCalculator(calculator);
  std::printf("Installation, click on Install to the calculator's window: %8.0f ms\n",
              calculatorMs);
  std::printf("Installation, click on Install to an empty setup folder:   %8.0f ms\n", emptiedMs);
  return calculatorMs >= 0 && emptiedMs >= 0 ? 0 : 1;
}
