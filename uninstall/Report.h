#pragma once
// How each item of the removal ended, and the one message that tells the user.

#include <string>
#include <vector>

#include "uninstall/RemovalPlan.h"

namespace ksv::uninstall {

enum class Outcome {
  kRemoved,
  kWasAbsent,     // nothing to do: an item that is already gone is no error
  kKeptNotEmpty,  // a folder that still holds something: its contents are not ours to judge
  kAtRestart,     // the system removes it at the next restart
  kFailed,
  kLeftLink,    // a link to somewhere else: neither it nor what it points to is touched
  kBehindLink,  // lies inside a folder that is such a link: not touched either
  // The uninstaller's own file or its entry, kept because something else could not be
  // removed: running the uninstaller again must stay possible.
  kKeptForRetry,
};

struct Result {
  Item item;
  Outcome outcome;
};

struct Message {
  std::string title;
  std::string text;
  bool complete;  // nothing of Kestrova is left (now or after a restart)
};

inline constexpr char kProgramTitle[] = "Kestrova";

// Whether an item could not be removed; then the uninstaller and its entry stay.
bool KeepsWayBack(const std::vector<Result>& results);

Message FinalMessage(const std::vector<Result>& results);

}  // namespace ksv::uninstall
