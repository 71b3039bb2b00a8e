// CalculateBench: one press of Calculate on the worked example of each kind, on the headless
// host, with no screen: the cost of the engine and the form model alone. Prints the medians.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/HeadlessProgram.h"
#include "bench/Median.h"
#include "bench/WorkedExample.h"
#include "mainwin/MainForm.h"

namespace {

constexpr int kWarmUp = 1000;
constexpr int kSamples = 20001;

// The median of one press, in microseconds, for each press changing the kind's changed box.
// Each press starts from an empty history, so that every one records its block and refills
// the list as the first calculation of a run does.
double TimePresses(ksv::ui::Form& form, ksv::HistoryLines& history,
                   const ksv::bench::KindExample& kind) {
  form[kind.button].UserClick();
  for (const auto& [box, text] : kind.boxes) form[box].UserEditedText(std::string(text));
  ksv::ui::Control& changed = form[kind.changedBox];
  ksv::ui::Control& calculate = form["Command1"];
  std::vector<double> microseconds;
  for (int i = 0; i < kWarmUp + kSamples; ++i) {
    changed.UserEditedText(std::string(kind.changes[i % 2]));
    history.clear();
    const auto start = std::chrono::steady_clock::now();
    calculate.UserClick();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    if (i >= kWarmUp) microseconds.push_back(took.count());
  }
  return ksv::bench::Median(microseconds);
}

}  // namespace

int main() {
  ksv::bench::HeadlessProgram program;
  if (!program.Started()) return 1;
  ksv::ui::Form& form = program.mainForm->Form();

  for (const ksv::bench::KindExample& kind : ksv::bench::kKindExamples) {
    const double median = TimePresses(form, program.state.historyLines, kind);
    std::printf("Calculate, headless, %-27s %8.3f us median per press  (target < 20 us; %s)\n",
                (std::string(kind.name) + ":").c_str(), median,
                form["lblOptionTransactionProfit"].Visible() && kind.button != "Option1"
                    ? form["lblOptionTransactionProfit"].Text().c_str()
                    : form["lblStockTransactionProfit"].Text().c_str());
  }
  std::printf("  (%zu messages)\n", program.host.Messages().size());
  return 0;
}
