#include "uninstall/Report.h"

#include <algorithm>

namespace ksv::uninstall {
namespace {

constexpr char kBreak[] = "\r\n";

std::string Shown(const Item& item) {
  return item.kind == ItemKind::kMachineKey ? "HKEY_LOCAL_MACHINE\\" + item.path : item.path;
}

bool Kept(const Result& result) {
  return result.outcome == Outcome::kFailed || result.outcome == Outcome::kLeftLink;
}

std::string Lines(const std::vector<Result>& results, Outcome outcome) {
  std::string lines;
  for (const Result& result : results) {
    if (result.outcome == outcome) lines += kBreak + Shown(result.item);
  }
  return lines;
}

// A folder kept only because of files that Kestrova does not know is worth a word; one kept
// because a file of ours failed is explained by that file's line.
std::string KeptFolderNote(const std::vector<Result>& results) {
  if (std::any_of(results.begin(), results.end(), Kept)) return {};
  std::string note;
  for (const Result& result : results) {
    if (result.outcome != Outcome::kKeptNotEmpty) continue;
    note += std::string(kBreak) + kBreak + "The folder " + Shown(result.item) +
            " was left in place because it holds other files.";
  }
  return note;
}

std::string RestartNote(const std::vector<Result>& results) {
  const std::string lines = Lines(results, Outcome::kAtRestart);
  if (lines.empty()) return {};
  return std::string(kBreak) + kBreak + "Windows removes this when it restarts:" + lines;
}

// What stays, after "Kestrova could not be removed completely.": the items that could not be
// removed, then the links that were not followed.
std::string KeptNote(const std::vector<Result>& results) {
  const std::string failed = Lines(results, Outcome::kFailed);
  const std::string links = Lines(results, Outcome::kLeftLink);
  std::string note;
  if (!failed.empty()) {
    note += " These items are still on your system:" + failed + kBreak + kBreak +
            "Close any program that uses them, then run the uninstaller again.";
  }
  if (const std::string kept = Lines(results, Outcome::kKeptForRetry); !kept.empty()) {
    note += std::string(kBreak) + kBreak + "The uninstaller and its entry stay for that:" + kept;
  }
  if (!links.empty()) {
    note += (failed.empty() ? std::string(" ") : std::string(kBreak) + kBreak) +
            "These are links to other places. They were left as they are, and nothing they lead "
            "to was touched:" +
            links;
  }
  return note;
}

}  // namespace

bool KeepsWayBack(const std::vector<Result>& results) {
  return std::any_of(results.begin(), results.end(),
                     [](const Result& result) { return result.outcome == Outcome::kFailed; });
}

Message FinalMessage(const std::vector<Result>& results) {
  if (std::none_of(results.begin(), results.end(), Kept)) {
    return {
        kProgramTitle,
        "Kestrova was removed from your system." + KeptFolderNote(results) + RestartNote(results),
        true};
  }
  return {kProgramTitle,
          "Kestrova could not be removed completely." + KeptNote(results) + RestartNote(results),
          false};
}

}  // namespace ksv::uninstall
