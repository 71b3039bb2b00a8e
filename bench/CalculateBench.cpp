// CalculateBench: one press of Calculate on the worked example, on the headless host, with no
// screen: the cost of the engine and the form model alone. Prints the median per press.

#include <stdlib.h>

#include <chrono>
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
#include "ui/HeadlessHost.h"

namespace {

constexpr int kWarmUp = 1000;
constexpr int kSamples = 20001;

}  // namespace

int main() {
  std::string folder = (std::filesystem::temp_directory_path() / "ksv-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) return 1;
  std::ofstream(std::filesystem::path(folder) / ksv::kSettingsFileName, std::ios::binary)
      << ksv::bench::WorkedExampleSettings();

  ksv::ui::HeadlessHost host;
  ksv::platform::FakeServices services;
  services.folders.programFolder = folder + "/";
  ksv::ProgramState state;
  ksv::MainForm mainForm(host, services.Get(), state);
  mainForm.Start();
  ksv::ui::Form& form = mainForm.Form();
  for (const auto& [box, text] : ksv::bench::kWorkedExample) {
    form[box].UserEditedText(std::string(text));
  }
  ksv::ui::Control& calculate = form["Command1"];

  ksv::ui::Control& salePrice = form[ksv::bench::kSalePriceBox];

  std::vector<double> microseconds;
  for (int i = 0; i < kWarmUp + kSamples; ++i) {
    salePrice.UserEditedText(std::string(ksv::bench::kSalePrices[i % 2]));
    const auto start = std::chrono::steady_clock::now();
    calculate.UserClick();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    if (i >= kWarmUp) microseconds.push_back(took.count());
  }
  std::printf(
      "Calculate, headless:      %8.3f us median per press  (target < 20 us; %s, %zu messages)\n",
      ksv::bench::Median(microseconds), form["lblStockTransactionProfit"].Text().c_str(),
      host.Messages().size());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
