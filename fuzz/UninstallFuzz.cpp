// The uninstaller's command line and removal plan. ParseCommand removes at once only for the
// one argument "/YesSir" in any letter case, waits to delete only for "/DeleteAfter" and a
// nonzero decimal handle that fits, and otherwise asks. The plan for any folders lists exactly
// the installed items, each inside the folder it belongs to (the installer's fixed folder, the
// desktop); the final message names every item that failed or waits for a restart.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Require.h"
#include "uninstall/Command.h"
#include "uninstall/RemovalPlan.h"
#include "uninstall/Report.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;
using namespace ksv::uninstall;

bool EqualsIgnoringCase(std::string_view word, std::string_view lowerCase) {
  if (word.size() != lowerCase.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != lowerCase[i]) return false;
  }
  return true;
}

// Digits only, nonzero, at most uintptr_t's largest value.
bool ModelHandle(std::string_view text, std::uintptr_t& handle) {
  if (text.empty()) return false;
  unsigned __int128 value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > std::numeric_limits<std::uintptr_t>::max()) return false;
  }
  handle = static_cast<std::uintptr_t>(value);
  return handle != 0;
}

// An argument that is often close to a switch: one of them with its letters' case flipped
// here and there, some bytes changed or added, or just any bytes.
std::string Argument(FuzzedDataProvider& input) {
  static const char* const kSeeds[] = {
      "/YesSir", "/DeleteAfter", "1234", "0", "18446744073709551615", "18446744073709551616", ""};
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(24);
  std::string word = input.PickValueInArray(kSeeds);
  for (char& c : word) {
    if (input.ConsumeBool() && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c ^= 0x20;
  }
  if (input.ConsumeIntegralInRange(0, 3) == 0 && !word.empty()) {
    word[input.ConsumeIntegralInRange<size_t>(0, word.size() - 1)] = input.ConsumeIntegral<char>();
  }
  if (input.ConsumeIntegralInRange(0, 3) == 0) word += input.ConsumeRandomLengthString(3);
  return word;
}

void CheckCommand(FuzzedDataProvider& input) {
  std::vector<std::string> arguments(input.ConsumeIntegralInRange<size_t>(0, 3));
  for (std::string& argument : arguments) argument = Argument(input);
  Mode mode = Mode::kAsk;
  std::uintptr_t handle = 0;
  if (arguments.size() == 1 && EqualsIgnoringCase(arguments[0], "/yessir")) {
    mode = Mode::kRemoveNow;
  } else if (arguments.size() == 2 && EqualsIgnoringCase(arguments[0], "/deleteafter") &&
             ModelHandle(arguments[1], handle)) {
    mode = Mode::kDeleteAfter;
  }
  // The handle only means something for kDeleteAfter.
  const Command command = ParseCommand(arguments);
  Require(command.mode == mode && (mode != Mode::kDeleteAfter || command.process == handle), [&] {
    std::string shown;
    for (const std::string& argument : arguments) shown += " " + Shown(argument);
    return "arguments" + shown + " gave mode " + std::to_string(static_cast<int>(command.mode)) +
           " handle " + std::to_string(command.process) + ", expected mode " +
           std::to_string(static_cast<int>(mode)) + " handle " + std::to_string(handle);
  });
}

// A folder as the system might give it: any text, often path-like, with or without the
// trailing backslash.
std::string Folder(FuzzedDataProvider& input) {
  std::string folder = input.ConsumeRandomLengthString(40);
  if (input.ConsumeBool()) folder = "C:\\" + folder;
  if (input.ConsumeBool()) folder += '\\';
  return folder;
}

// The folder as a prefix of the paths inside it.
std::string Inside(const std::string& folder) {
  return folder.empty() || folder.back() == '\\' ? folder : folder + '\\';
}

void CheckPlan(FuzzedDataProvider& input) {
  SystemFolders folders;
  folders.desktop = Folder(input);
  folders.windows = Folder(input);
  // The installation folder is the installer's fixed one, whatever the system reports.
  const std::string install = "C:\\Program Files\\Kestrova\\";
  const std::vector<Item> expected = {
      {ItemKind::kFile, install + "KSV.exe"},
      {ItemKind::kFile, install + "KSV.txt"},
      {ItemKind::kFile, install + "Pointer.html"},
      {ItemKind::kFile, install + "KSV.INI"},
      {ItemKind::kFile, install + "KSVRATE.INI"},
      {ItemKind::kFile, Inside(folders.desktop) + "Kestrova.lnk"},
      {ItemKind::kEmptyFolder, install.substr(0, install.size() - 1)},
      {ItemKind::kFile, Inside(folders.windows) + "RKSVPREP.EXE"},
      {ItemKind::kUninstaller, Inside(folders.windows) + "RKSVPNEW.EXE"},
      {ItemKind::kUninstaller, Inside(folders.windows) + "RKSVP.EXE"},
      {ItemKind::kMachineKey, "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kestrova"},
  };
  const std::vector<Item> plan = RemovalPlan(folders);
  bool same = plan.size() == expected.size();
  for (size_t i = 0; same && i < plan.size(); ++i) {
    same = plan[i].kind == expected[i].kind && plan[i].path == expected[i].path;
  }
  Require(same, [&] {
    std::string shown;
    for (const Item& item : plan) shown += " " + Shown(item.path);
    return "plan for desktop " + Shown(folders.desktop) + ":" + shown;
  });
  const std::string uninstaller = InstalledUninstaller(folders);
  Require(uninstaller == Inside(folders.windows) + "RKSVP.EXE",
          [&] { return "uninstaller at " + Shown(uninstaller); });

  // Outcomes for the plan's items: the message is complete exactly when nothing failed, and
  // names each failed item and each one left to the restart.
  static constexpr Outcome kOutcomes[] = {Outcome::kRemoved, Outcome::kWasAbsent,
                                          Outcome::kKeptNotEmpty, Outcome::kAtRestart,
                                          Outcome::kFailed};
  std::vector<Result> results;
  bool failed = false;
  for (const Item& item : plan) {
    const Outcome outcome = input.PickValueInArray(kOutcomes);
    failed = failed || outcome == Outcome::kFailed;
    results.push_back({item, outcome});
  }
  const Message message = FinalMessage(results);
  Require(message.complete == !failed && message.title == "Kestrova",
          [&] { return "message complete " + std::to_string(message.complete); });
  for (const Result& result : results) {
    if (result.outcome != Outcome::kFailed && result.outcome != Outcome::kAtRestart) continue;
    const std::string shown = result.item.kind == ItemKind::kMachineKey
                                  ? "HKEY_LOCAL_MACHINE\\" + result.item.path
                                  : result.item.path;
    Require(message.text.find("\r\n" + shown) != std::string::npos,
            [&] { return Shown(message.text) + " does not name " + Shown(shown); });
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  if (input.ConsumeBool()) {
    CheckCommand(input);
  } else {
    CheckPlan(input);
  }
  return 0;
}
