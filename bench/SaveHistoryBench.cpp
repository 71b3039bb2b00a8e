// SaveHistoryBench: the history filled to its limit of 32767 lines by pressing Calculate on the
// worked example of each kind in turn, then saved as CSV through the history window's Save...
// button, to a file in a temporary folder. Prints the median of the saves and the file's size.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/HeadlessProgram.h"
#include "bench/Median.h"
#include "history/History.h"

namespace {

constexpr int kSamples = 21;

void FillHistory(ksv::ui::Form& form, const ksv::ProgramState& state) {
  for (size_t i = 0; state.historyLines.size() < ksv::kMaxHistoryLines; ++i) {
    const ksv::bench::KindExample& kind =
        ksv::bench::kKindExamples[i % ksv::bench::kKindExamples.size()];
    form[kind.button].UserClick();
    for (const auto& [box, text] : kind.boxes) form[box].UserEditedText(std::string(text));
    form["Command1"].UserClick();
  }
}

}  // namespace

int main() {
  ksv::bench::HeadlessProgram program;
  if (!program.Started()) return 1;
  FillHistory(program.mainForm->Form(), program.state);
  program.mainForm->History().ShowHistory();
  ksv::ui::Control& save = (*program.mainForm->History().Form())["Command3"];

  const std::string csv = (program.Folder() / "history.csv").string();
  std::vector<double> milliseconds;
  for (int i = 0; i < kSamples; ++i) {
    program.host.QueueSavePath(csv);
    const auto start = std::chrono::steady_clock::now();
    save.UserClick();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(took.count());
  }
  std::error_code error;
  const auto bytes = std::filesystem::file_size(csv, error);
  std::printf("Save history as CSV, headless, %zu lines, %zu calculations: %8.3f ms median "
              "(%llu bytes, %zu messages)\n",
              program.state.historyLines.size(), program.state.historyRecords.size(),
              ksv::bench::Median(milliseconds), static_cast<unsigned long long>(bytes),
              program.host.Messages().size());
  return 0;
}
