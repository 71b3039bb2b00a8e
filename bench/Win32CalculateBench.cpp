// Win32CalculateBench.exe [--full-naive]: one press of Calculate on the worked example in the
// real Win32 host, in this process: the engine, the model, the native label updates and the
// refill of the history's list, then the same with the repaint that makes them visible. Cases:
// an empty history; a history of 32767 lines with its list window open; the list refilled the
// naive way, line by line into a plain list box, at a few smaller sizes with how its time grows
// (at the full size with --full-naive: one press of over a minute under Wine); and every change
// from one kind of transaction to another, repaint included. Prints the median of each, and
// first how long one round trip to the Wine server takes on this run.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/Median.h"
#include "bench/Milliseconds.h"
#include "bench/WorkedExample.h"
#include "history/History.h"
#include "mainwin/MainForm.h"
#include "mainwin/ProgramState.h"
#include "platform/fake/FakeServices.h"
#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationProtocol.h"
#include "ui/win32/Win32Host.h"

namespace {

constexpr int kWarmUp = 20;
constexpr int kSamples = 201;
// The naive refill's sizes, one press each: its time grows faster than its lines, so the full
// size is left to --full-naive.
constexpr size_t kNaiveSizes[] = {250, 500, 1000};
constexpr int kRoundTrips = 2001;
constexpr int kChangeSamples = 9;  // of each change of kind, after one that warms up
constexpr int kKinds = static_cast<int>(ksv::kKindCount);

struct Search {
  const wchar_t* name;
  HWND found = nullptr;
};

// The window named `name` by its "KsvName" property, as the scenario driver finds it.
bool HasName(HWND hwnd, const wchar_t* name) {
  const auto atom =
      static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, ksv::automation::kNameProperty)));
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

using ksv::bench::Milliseconds;

struct Figures {
  double calculateMs = 0;  // the press, list refill included
  double paintedMs = 0;    // and the repaint of every window
};

class Bench {
 public:
  explicit Bench(const std::string& folder) {
    services_.folders.programFolder = folder;
    mainForm_.Start();
    host_.ProcessPendingMessages();
    window_ = FindNamed(nullptr, L"MainForm");
    TypeExample();
  }

  void TypeExample() {
    for (const auto& [box, text] : ksv::bench::kWorkedExample) Type(box, text);
  }

  // Presses Calculate warmUp + samples times; `prepare` runs before each press, untimed, and
  // `after` right after it, timed with the press.
  Figures Run(int warmUp, int samples, const std::function<void()>& prepare,
              const std::function<void()>& after = {}) {
    ksv::ui::Control& calculate = mainForm_.Form()["Command1"];
    std::vector<double> calculateMs, paintedMs;
    for (int i = 0; i < warmUp + samples; ++i) {
      Type(ksv::bench::kSalePriceBox, ksv::bench::kSalePrices[i % 2]);
      prepare();
      host_.ProcessPendingMessages();  // what the typing left, outside the timing
      LARGE_INTEGER start, calculated, painted;
      QueryPerformanceCounter(&start);
      calculate.UserClick();
      if (after) after();
      QueryPerformanceCounter(&calculated);
      for (HWND hwnd : {window_, ListWindow()}) {
        if (hwnd) RedrawWindow(hwnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      }
      QueryPerformanceCounter(&painted);
      if (i < warmUp) continue;
      calculateMs.push_back(Milliseconds(start, calculated));
      paintedMs.push_back(Milliseconds(start, painted));
    }
    return {ksv::bench::Median(calculateMs), ksv::bench::Median(paintedMs)};
  }

  // The median time of choosing kind `to` with kind `from` chosen, the repaint included.
  double ChangeMs(int from, int to) {
    ksv::ui::Form& form = mainForm_.Form();
    std::vector<double> samples;
    for (int i = 0; i < kChangeSamples + 1; ++i) {
      form["Option" + std::to_string(from)].UserClick();
      host_.ProcessPendingMessages();
      RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      LARGE_INTEGER start, painted;
      QueryPerformanceCounter(&start);
      form["Option" + std::to_string(to)].UserClick();
      host_.ProcessPendingMessages();
      RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
      QueryPerformanceCounter(&painted);
      if (i > 0) samples.push_back(Milliseconds(start, painted));  // the first warms up
    }
    return ksv::bench::Median(samples);
  }

  ksv::ProgramState& State() { return state_; }
  ksv::MainForm& Main() { return mainForm_; }
  HWND ListWindow() const { return FindNamed(nullptr, L"PreviousForm"); }
  // The form draws its labels from the model's text.
  std::string Shown(std::string_view label) { return mainForm_.Form()[label].Text(); }

 private:
  // Through the native edit controls, as typing goes: EN_CHANGE reaches the model.
  void Type(std::string_view box, std::string_view text) {
    const std::wstring wide = ksv::win32::ToUtf16(text);
    SendMessageW(FindNamed(window_, ksv::win32::ToUtf16(box).c_str()), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(wide.c_str()));
  }

  ksv::ui::win32::Win32Host host_;
  ksv::platform::FakeServices services_;
  ksv::ProgramState state_;
  ksv::MainForm mainForm_{host_, services_.Get(), state_};
  HWND window_ = nullptr;
};

// A history of `count` lines: the worked example's block over and over.
ksv::HistoryLines RepeatedHistory(const ksv::HistoryLines& block, size_t count) {
  ksv::HistoryLines lines;
  lines.reserve(count);
  while (lines.size() < count) lines.push_back(block[lines.size() % block.size()]);
  return lines;
}

// The refill as a plain list box takes it: emptied, then one LB_ADDSTRING a line, redrawing.
void NaiveRefill(HWND list, const ksv::HistoryLines& lines) {
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& line : lines) {
    const std::wstring wide = ksv::win32::ToUtf16(line);
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
}

// Under Wine most of what a window does waits on round trips to the server, and how long one
// takes moves with the machine's load from run to run: the figures below move with it.
// GetFocus is one round trip there (and none on Windows).
void PrintRoundTrip() {
  std::vector<double> samples;
  samples.reserve(kRoundTrips);
  for (int i = 0; i < kRoundTrips; ++i) {
    LARGE_INTEGER start, done;
    QueryPerformanceCounter(&start);
    GetFocus();
    QueryPerformanceCounter(&done);
    samples.push_back(ksv::bench::Milliseconds(start, done) * 1000);
  }
  std::printf("A round trip to the Wine server (GetFocus), this run: %.1f us median of %d\n",
              ksv::bench::Median(samples), kRoundTrips);
}

// Every change from one kind to another: a row a kind chosen before, a column a kind chosen.
void PrintChanges(Bench& bench) {
  std::vector<double> all;
  std::printf("Operation change, Win32 host, ms median with repaint (row: from, column: to):\n");
  std::printf("      ");
  for (int to = 1; to <= kKinds; ++to) std::printf("%7d", to);
  std::printf("\n");
  for (int from = 1; from <= kKinds; ++from) {
    std::printf("  %d   ", from);
    for (int to = 1; to <= kKinds; ++to) {
      if (to == from) {
        std::printf("%7s", "-");
        continue;
      }
      const double ms = bench.ChangeMs(from, to);
      all.push_back(ms);
      std::printf("%7.2f", ms);
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("  median of the %zu changes: %.2f ms, slowest %.2f ms  (target < 10 ms each)\n",
              all.size(), ksv::bench::Median(all), *std::max_element(all.begin(), all.end()));
  // Back to the stock trade that the presses below compute; choosing it emptied its end date.
  bench.ChangeMs(kKinds, 1);
  bench.TypeExample();
}

void Print(const char* what, const Figures& figures, const char* note) {
  std::printf("%-26s%8.3f ms median per press%s\n", what, figures.calculateMs, note);
  std::printf("  ... and its repaint:    %8.3f ms median\n", figures.paintedMs);
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  const bool fullNaive = argc > 1 && std::string(argv[1]) == "--full-naive";
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(MAX_PATH + 1, temp);
  const std::string folder =
      std::string(temp) + "ksv-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  std::ofstream(folder + ksv::kSettingsFileName, std::ios::binary)
      << ksv::bench::WorkedExampleSettings();

  Bench bench(folder);
  PrintRoundTrip();
  PrintChanges(bench);
  ksv::HistoryLines& history = bench.State().historyLines;
  const Figures empty = bench.Run(kWarmUp, kSamples, [&] { history.clear(); });
  const std::string shown = bench.Shown("lblStockTransactionProfit");
  const std::string note = "  (target < 2 ms; label shows " + shown + ")";
  Print("Calculate, Win32 host:", empty, note.c_str());

  // One press more fills the history to its limit exactly, so that it is still refreshed.
  const ksv::HistoryLines block = history;
  const size_t before = ksv::kMaxHistoryLines - block.size();
  history = RepeatedHistory(block, before);
  bench.Main().History().ShowHistory();
  const auto cut = [&] { history.resize(before); };
  const Figures full = bench.Run(kWarmUp, kSamples, cut);
  Print("  32767 lines, list open:", full, "  (target < 50 ms)");

  // A plain list box as large as the list, over it, refilled as well: the press still refills
  // the host's list too, which the figure above shows to be small beside this.
  HWND form = bench.ListWindow();
  RECT area{};
  GetClientRect(form, &area);
  HWND plain = CreateWindowExW(WS_EX_CLIENTEDGE, L"LISTBOX", L"",
                               WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 0, 0,
                               area.right, area.bottom, form, nullptr, nullptr, nullptr);
  SendMessageW(plain, WM_SETFONT, SendMessageW(FindNamed(form, L"List1"), WM_GETFONT, 0, 0), 0);
  // The naive refill at smaller sizes, and the power of the size its time grows with.
  double previousMs = 0;
  size_t previousSize = 0;
  for (const size_t size : kNaiveSizes) {
    const ksv::HistoryLines lines = RepeatedHistory(block, size);
    const Figures naive = bench.Run(0, 1, cut, [&] { NaiveRefill(plain, lines); });
    std::printf("  naive refill of %5zu lines: %9.1f ms for one press", size, naive.calculateMs);
    if (previousMs > 0 && naive.calculateMs > 0) {
      std::printf(", grows as lines^%.2f", std::log(naive.calculateMs / previousMs) /
                                               std::log(static_cast<double>(size) / previousSize));
    }
    std::printf("\n");
    std::fflush(stdout);
    previousMs = naive.calculateMs;
    previousSize = size;
  }
  if (fullNaive) {
    const Figures naive = bench.Run(0, 1, cut, [&] { NaiveRefill(plain, history); });
    Print("  ... refilled naively:", naive, "  (LB_ADDSTRING a line, redraw on)");
    std::printf("  naive / ours:           %8.1f times\n",
                full.calculateMs > 0 ? naive.calculateMs / full.calculateMs : 0.0);
  }
  std::fflush(stdout);
  DestroyWindow(plain);
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(folder), ignored);
  return 0;
}
