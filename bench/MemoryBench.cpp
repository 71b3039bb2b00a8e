// MemoryBench.exe [--against OTHER] [KSV.exe]: the working set of the real KSV.exe once its
// start is over (the median of a few starts), and once its history is full (32767 lines, the
// covered call of the worked example pressed again and again, as another process presses it)
// with the payoff chart open. With --against, the KSV.exe of another build (OTHER) is measured
// first, each line marked "[against] " (tools/bench --against sets them side by side).

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <psapi.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/IdleStart.h"
#include "bench/Median.h"
#include "bench/ProgramFolder.h"
#include "tools/driver/ProgramWindows.h"

namespace {

constexpr int kStarts = 5;
constexpr int kFullHistory = 32767;

constexpr std::array<std::pair<const char*, const wchar_t*>, 6> kCoveredCall = {{
    {"Text1", L"Jan 5, 1998"},
    {"Text2", L"Feb 4, 1998"},
    {"Text3", L"48"},
    {"Text6", L"2.50"},
    {"Text7", L"5"},
    {"Text9", L"50"},
}};

struct Sizes {
  double workingMiB = 0;
  double peakMiB = 0;
};

Sizes WorkingSet(HANDLE process) {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) return {};
  constexpr double kMiB = 1024.0 * 1024.0;
  return {static_cast<double>(counters.WorkingSetSize) / kMiB,
          static_cast<double>(counters.PeakWorkingSetSize) / kMiB};
}

bool Click(HWND form, const char* name) {
  HWND button = ksv::driver::FindControl(form, name);
  return button && ksv::driver::SendWithin(button, BM_CLICK, 0, 0).has_value();
}

// The history's line count, read from its list window, which is closed again.
int HistoryLines(DWORD processId, HWND mainForm) {
  if (!Click(mainForm, "Command4")) return -1;
  HWND previous = ksv::driver::FindForm(processId, "PreviousForm");
  HWND list = previous ? ksv::driver::FindControl(previous, "List1") : nullptr;
  const auto count =
      list ? ksv::driver::EntryCount(list, ksv::driver::NativeKind::kList) : std::nullopt;
  if (previous) ksv::driver::SendWithin(previous, WM_SYSCOMMAND, SC_CLOSE, 0);
  return count ? *count : -1;
}

// Fills the history to its limit and opens the chart; the number of lines, or -1.
int FillHistoryAndOpenChart(DWORD processId) {
  HWND form = ksv::driver::FindForm(processId, "MainForm");
  if (!form || !Click(form, "Option2")) return -1;
  for (const auto& [box, text] : kCoveredCall) {
    HWND edit = ksv::driver::FindControl(form, box);
    if (!edit) return -1;
    ksv::driver::SendWithin(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }
  if (!Click(form, "Command1")) return -1;
  const int perPress = HistoryLines(processId, form);
  if (perPress <= 0) return -1;
  for (int lines = perPress; lines < kFullHistory; lines += perPress) {
    if (!Click(form, "Command1")) return -1;
  }
  const int lines = HistoryLines(processId, form);
  const UINT chart = ksv::driver::MenuCommandId(form, "mnuPayoffChart");
  if (chart == 0) return -1;
  ksv::driver::SendWithin(form, WM_COMMAND, MAKEWPARAM(chart, 0), 0);
  // Its first paint, then whatever the program still had queued.
  Sleep(500);
  ksv::driver::SendWithin(form, WM_NULL, 0, 0);
  return lines;
}

bool Measure(const char* mark, const std::wstring& file) {
  ksv::bench::ProgramFolder folder(L"ksv-memory-");
  const std::wstring ksv = folder.Copy(file, L"KSV.exe");
  if (ksv.empty()) {
    std::fprintf(stderr, "MemoryBench: cannot copy %ls\n", file.c_str());
    return false;
  }
  std::vector<double> working, peak;
  for (int i = 0; i < kStarts; ++i) {
    const ksv::bench::IdleStart started(ksv, folder.Path());
    if (!started.Reached()) continue;
    const Sizes sizes = WorkingSet(started.Process());
    working.push_back(sizes.workingMiB);
    peak.push_back(sizes.peakMiB);
  }
  std::printf("%sWorking set of KSV.exe after its start:      %7.1f MiB, peak %7.1f MiB "
              "(median of %zu)\n",
              mark, ksv::bench::Median(working), ksv::bench::Median(peak), working.size());

  const ksv::bench::IdleStart started(ksv, folder.Path());
  const int lines = started.Reached() ? FillHistoryAndOpenChart(started.ProcessId()) : -1;
  if (lines < 0) {
    std::printf("%sWorking set of KSV.exe, full history: the program could not be driven\n", mark);
    return false;
  }
  const Sizes full = WorkingSet(started.Process());
  std::printf("%sWorking set of KSV.exe, %d lines, chart open: %7.1f MiB, peak %7.1f MiB\n", mark,
              lines, full.workingMiB, full.peakMiB);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  const std::wstring otherFile = ksv::bench::TakeAgainst(arguments);
  const std::wstring ksvFile =
      arguments.empty() ? ksv::bench::BuildFolder() + L"\\apps\\ksv\\KSV.exe" : arguments[0];
  bool measured = true;
  if (!otherFile.empty()) measured = Measure("[against] ", otherFile) && measured;
  measured = Measure("", ksvFile) && measured;
  return measured ? 0 : 1;
}
