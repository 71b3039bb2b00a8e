// Win32CalculateBench.exe: one press of Calculate on the worked example in the real Win32 host,
// in this process: the engine, the model and the native label updates, then the same with the
// repaint that makes them visible. Prints the median of each.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "bench/WorkedExample.h"
#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/fake/FakeServices.h"
#include "platform/win32/Utf8.h"
#include "ui/win32/Win32Host.h"

namespace {

constexpr int kWarmUp = 20;
constexpr int kSamples = 201;

struct Search {
  const wchar_t* name;
  HWND found = nullptr;
};

// The window named `name` by its "KsvName" property, as the scenario driver finds it.
bool HasName(HWND hwnd, const wchar_t* name) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, L"KsvName")));
  wchar_t text[256] = {};
  return atom != 0 && GlobalGetAtomNameW(atom, text, 256) > 0 && lstrcmpW(text, name) == 0;
}

BOOL CALLBACK Match(HWND hwnd, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  if (!HasName(hwnd, search.name)) return TRUE;
  search.found = hwnd;
  return FALSE;
}

HWND FindNamed(HWND parent, const wchar_t* name) {
  Search search{name};
  if (parent) {
    EnumChildWindows(parent, Match, reinterpret_cast<LPARAM>(&search));
  } else {
    EnumThreadWindows(GetCurrentThreadId(), Match, reinterpret_cast<LPARAM>(&search));
  }
  return search.found;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  static const double frequency = [] {
    LARGE_INTEGER value;
    QueryPerformanceFrequency(&value);
    return static_cast<double>(value.QuadPart);
  }();
  return static_cast<double>(to.QuadPart - from.QuadPart) * 1000.0 / frequency;
}

}  // namespace

int main() {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH + 1, temp);
  const std::string folder =
      std::string(temp) + "ksv-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::ofstream(folder + ksv::kSettingsFileName, std::ios::binary)
      << ksv::bench::WorkedExampleSettings();

  ksv::ui::win32::Win32Host host;
  ksv::platform::FakeServices services;
  services.folders.programFolder = folder;
  ksv::ProgramState state;
  ksv::MainForm mainForm(host, services.Get(), state);
  mainForm.Start();
  host.ProcessPendingMessages();

  ksv::ui::Form& form = mainForm.Form();
  HWND window = FindNamed(nullptr, L"MainForm");
  // Through the native edit controls, as typing goes: EN_CHANGE reaches the model.
  const auto type = [&](std::string_view box, std::string_view text) {
    const std::wstring wide = ksv::win32::ToUtf16(text);
    SendMessageW(FindNamed(window, ksv::win32::ToUtf16(box).c_str()), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(wide.c_str()));
  };
  for (const auto& [box, text] : ksv::bench::kWorkedExample) type(box, text);
  ksv::ui::Control& calculate = form["Command1"];

  std::vector<double> calculateMs, repaintMs;
  for (int i = 0; i < kWarmUp + kSamples; ++i) {
    type(ksv::bench::kSalePriceBox, ksv::bench::kSalePrices[i % 2]);
    host.ProcessPendingMessages();  // what the typing left, outside the timing
    LARGE_INTEGER start, calculated, painted;
    QueryPerformanceCounter(&start);
    calculate.UserClick();
    QueryPerformanceCounter(&calculated);
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    QueryPerformanceCounter(&painted);
    if (i < kWarmUp) continue;
    calculateMs.push_back(Milliseconds(start, calculated));
    repaintMs.push_back(Milliseconds(start, painted));
  }
  const std::string shown = ksv::win32::WindowText(FindNamed(window, L"lblStockTransactionProfit"));
  std::printf(
      "Calculate, Win32 host:    %8.3f ms median per press  (target < 2 ms; label shows %s)\n",
      ksv::bench::Median(calculateMs), shown.c_str());
  std::printf("  ... and its repaint:    %8.3f ms median\n", ksv::bench::Median(repaintMs));
  std::fflush(stdout);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(folder), ignored);
  return 0;
}
