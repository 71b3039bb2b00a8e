// StartupBench.exe [KSV.exe Reference.exe]: how long KSV.exe takes to open its window, against
// the least program that opens one (apps/reference). Both run from one temporary program
// folder, alternately, so that the disk cache and the machine's load treat them alike.
//
// Each run is timed from CreateProcessW to the event "Local\KsvIdle-<process id>", which both
// programs set once their window is shown and painted and their message queue has run empty:
// the same point in both, reached by their own code. WaitForInputIdle would not do: Wine
// reports a process idle at its first empty PeekMessage, which KSV.exe reaches during its
// start. The figure is the median of the ratios of pairs run one after the other, so that a
// change of the machine's load between the two halves of a run does not count.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "ui/win32/AutomationProtocol.h"

namespace {

constexpr int kPairs = 31;  // after one unmeasured pair
constexpr DWORD kTimeoutMs = 15000;
constexpr double kTargetRatio = 1.5;

// Nonzero fees, so that the first-run window does not open.
std::string SettingsText() {
  std::string text = " 1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
  for (int i = 0; i < 14; ++i) text += "0\r\n";
  return text;
}

std::wstring BuildFolder() {
  std::wstring self(MAX_PATH, L'\0');
  self.resize(GetModuleFileNameW(nullptr, self.data(), MAX_PATH));
  std::wstring folder = self.substr(0, self.find_last_of(L'\\'));  // build/win32/bench
  return folder.substr(0, folder.find_last_of(L'\\'));
}

// Milliseconds from the start to the idle event; negative when the program never got there.
double TimeStart(const std::wstring& program, const std::wstring& folder, bool terminate) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  LARGE_INTEGER frequency, start, idle;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  // Suspended until the event exists, so that its signal cannot come before we wait.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                      CREATE_SUSPENDED, nullptr, folder.c_str(), &startup, &info)) {
    return -1;
  }
  const std::wstring name = ksv::automation::IdleEventName(info.dwProcessId);
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
  ResumeThread(info.hThread);
  const bool reached = event && WaitForSingleObject(event, kTimeoutMs) == WAIT_OBJECT_0;
  QueryPerformanceCounter(&idle);
  if (terminate || !reached) TerminateProcess(info.hProcess, 0);
  WaitForSingleObject(info.hProcess, kTimeoutMs);
  if (event) CloseHandle(event);
  CloseHandle(info.hThread);
  CloseHandle(info.hProcess);
  if (!reached) return -1;
  return static_cast<double>(idle.QuadPart - start.QuadPart) * 1000.0 /
         static_cast<double>(frequency.QuadPart);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  const std::wstring build = BuildFolder();
  const std::wstring ksvFile = argc > 1 ? argv[1] : build + L"\\apps\\ksv\\KSV.exe";
  const std::wstring referenceFile =
      argc > 2 ? argv[2] : build + L"\\apps\\reference\\Reference.exe";

  wchar_t temp[MAX_PATH + 1] = {};
  GetTempPathW(MAX_PATH + 1, temp);
  const std::wstring folder =
      std::wstring(temp) + L"ksv-startup-" + std::to_wstring(GetCurrentProcessId());
  CreateDirectoryW(folder.c_str(), nullptr);
  const std::wstring ksv = folder + L"\\KSV.exe";
  const std::wstring reference = folder + L"\\Reference.exe";
  if (!CopyFileW(ksvFile.c_str(), ksv.c_str(), FALSE) ||
      !CopyFileW(referenceFile.c_str(), reference.c_str(), FALSE)) {
    std::fprintf(stderr, "StartupBench: cannot copy KSV.exe and Reference.exe\n");
    return 1;
  }
  std::ofstream(std::filesystem::path(folder) / "KSV.INI", std::ios::binary) << SettingsText();

  std::vector<double> ksvMs, referenceMs, ratios;
  int ksvFailures = 0;
  int referenceFailures = 0;
  for (int pair = 0; pair <= kPairs; ++pair) {
    // Which of the two goes first alternates too.
    const bool ksvFirst = pair % 2 == 0;
    const double first = TimeStart(ksvFirst ? ksv : reference, folder, ksvFirst);
    const double second = TimeStart(ksvFirst ? reference : ksv, folder, !ksvFirst);
    const double ksvTime = ksvFirst ? first : second;
    const double referenceTime = ksvFirst ? second : first;
    ksvFailures += ksvTime < 0;
    referenceFailures += referenceTime < 0;
    if (pair == 0) continue;  // the first start of each loads what the others find cached
    if (ksvTime < 0 || referenceTime <= 0) continue;
    ksvMs.push_back(ksvTime);
    referenceMs.push_back(referenceTime);
    ratios.push_back(ksvTime / referenceTime);
  }
  std::printf("Startup, KSV.exe:         %8.1f ms median of %zu runs\n", ksv::bench::Median(ksvMs),
              ksvMs.size());
  std::printf("Startup, Reference.exe:   %8.1f ms median of %zu runs\n",
              ksv::bench::Median(referenceMs), referenceMs.size());
  std::printf("Startup ratio:            %8.2f  median of %zu pairs (target <= %.2f)\n",
              ksv::bench::Median(ratios), ratios.size(), kTargetRatio);
  if (ksvFailures + referenceFailures) {
    std::printf("Startup: runs that never became idle in %lu ms: %d of KSV.exe, %d of Reference.exe\n",
                kTimeoutMs, ksvFailures, referenceFailures);
  }
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(folder), ignored);
  return 0;
}
