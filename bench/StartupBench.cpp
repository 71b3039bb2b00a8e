// StartupBench.exe [--rounds N] [--against OTHER] [KSV.exe [Reference.exe]]: how long KSV.exe
// takes to open its window, against the least program that opens one (apps/reference). They
// run from one temporary program folder, alternately, so that the disk cache and the machine's
// load treat them alike. With --against, the KSV.exe of another build (OTHER) runs in the same rounds, and
// its figures print first, each line marked "[against] ", then this build's, then the ratio of
// the two KSV.exe round by round (tools/bench --against sets them side by side).
//
// --rounds N measures N rounds instead of 31 (tools/bench runs a few under Wine's server trace).
//
// Each run is timed from CreateProcessW to the event "Local\KsvIdle-<process id>" (IdleStart).
// The figure is the median of the ratios of runs made one after the other, so that a change of
// the machine's load between the two halves of a run does not count.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "bench/IdleStart.h"
#include "bench/Median.h"
#include "bench/ProgramFolder.h"

namespace {

constexpr int kRounds = 31;  // after one unmeasured round

// The leading "--rounds N", taken off the arguments; kRounds without it.
int TakeRounds(std::vector<std::wstring>& arguments) {
  if (arguments.size() < 2 || arguments[0] != L"--rounds") return kRounds;
  const int rounds = std::max(1, _wtoi(arguments[1].c_str()));
  arguments.erase(arguments.begin(), arguments.begin() + 2);
  return rounds;
}
constexpr double kTargetRatio = 1.5;

// One program's starts, and their ratios to the reference's of the same round.
struct Starts {
  explicit Starts(std::wstring copied) : file(std::move(copied)) {}
  std::wstring file;  // in the program folder
  std::vector<double> ms;
  std::vector<double> ratios;
  int failures = 0;
};

// Milliseconds from the start to the idle event; negative when the program never got there.
double TimeStart(const std::wstring& program, const std::wstring& folder, bool endsItself) {
  const ksv::bench::IdleStart started(program, folder, endsItself);
  return started.Reached() ? started.Milliseconds() : -1;
}

void Print(const char* mark, const Starts& ksv, const Starts& reference) {
  std::printf("%sStartup, KSV.exe:         %8.1f ms median of %zu runs\n", mark,
              ksv::bench::Median(ksv.ms), ksv.ms.size());
  std::printf("%sStartup, Reference.exe:   %8.1f ms median of %zu runs\n", mark,
              ksv::bench::Median(reference.ms), reference.ms.size());
  std::printf("%sStartup ratio:            %8.2f  median of %zu pairs (target <= %.2f)\n", mark,
              ksv::bench::Median(ksv.ratios), ksv.ratios.size(), kTargetRatio);
  if (ksv.failures + reference.failures) {
    std::printf("%sStartup: runs that never became idle in %lu ms: %d of KSV.exe, %d of "
                "Reference.exe\n",
                mark, ksv::bench::IdleStart::kTimeoutMs, ksv.failures, reference.failures);
  }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);  // "\n", not "\r\n", for the Linux side
  std::vector<std::wstring> arguments(argv + 1, argv + argc);
  const int rounds = TakeRounds(arguments);
  const std::wstring otherFile = ksv::bench::TakeAgainst(arguments);
  const std::wstring build = ksv::bench::BuildFolder();
  const std::wstring ksvFile = arguments.size() > 0 ? arguments[0] : build + L"\\apps\\ksv\\KSV.exe";
  const std::wstring referenceFile =
      arguments.size() > 1 ? arguments[1] : build + L"\\apps\\reference\\Reference.exe";

  ksv::bench::ProgramFolder folder(L"ksv-startup-");
  Starts ksv{folder.Copy(ksvFile, L"KSV.exe")};
  Starts reference{folder.Copy(referenceFile, L"Reference.exe")};
  Starts other{otherFile.empty() ? std::wstring() : folder.Copy(otherFile, L"Other\\KSV.exe")};
  if (ksv.file.empty() || reference.file.empty() || (!otherFile.empty() && other.file.empty())) {
    std::fprintf(stderr, "StartupBench: cannot copy the programs into %ls\n",
                 folder.Path().c_str());
    return 1;
  }

  std::vector<Starts*> programs = {&ksv, &reference};
  if (!otherFile.empty()) programs.push_back(&other);
  std::vector<double> againstRatios;  // this KSV.exe to the other, round by round
  for (int round = 0; round <= rounds; ++round) {
    // Which goes first turns too: each order in turn.
    std::vector<Starts*> order = programs;
    std::rotate(order.begin(), order.begin() + round % order.size(), order.end());
    if (round / order.size() % 2 != 0) std::reverse(order.begin(), order.end());
    for (Starts* program : order) {
      const double ms = TimeStart(program->file, folder.Path(), program == &reference);
      program->failures += ms < 0;
      program->ms.push_back(ms);
    }
    const auto last = [](const Starts& starts) { return starts.ms.back(); };
    if (round == 0) {  // the first start of each loads what the others find cached
      for (Starts* program : programs) program->ms.clear();
      continue;
    }
    for (Starts* program : programs) {
      if (program != &reference && last(*program) > 0 && last(reference) > 0) {
        program->ratios.push_back(last(*program) / last(reference));
      }
    }
    if (!otherFile.empty() && last(ksv) > 0 && last(other) > 0) {
      againstRatios.push_back(last(ksv) / last(other));
    }
  }
  for (Starts* program : programs) {
    std::erase_if(program->ms, [](double ms) { return ms < 0; });
  }
  if (!otherFile.empty()) Print("[against] ", other, reference);
  Print("", ksv, reference);
  if (!otherFile.empty()) {
    std::printf("Startup, this KSV.exe / the other: %6.2f  median of %zu rounds\n",
                ksv::bench::Median(againstRatios), againstRatios.size());
  }
  return 0;
}
