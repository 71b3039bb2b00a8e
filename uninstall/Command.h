#pragma once
// The uninstaller's command line, its program name left out.

#include <cstdint>
#include <string>
#include <vector>

namespace ksv::uninstall {

enum class Mode {
  kAsk,          // no argument (the system's list of programs): confirm first
  kRemoveNow,    // "/YesSir" alone: the calculator has asked already
  kDeleteAfter,  // the hidden helper that deletes the installed uninstaller once it has ended
};

struct Command {
  Mode mode = Mode::kAsk;
  std::uintptr_t process = 0;  // kDeleteAfter: the inherited handle of the process to wait for
};

inline constexpr char kRemoveNowSwitch[] = "/YesSir";
inline constexpr char kDeleteAfterSwitch[] = "/DeleteAfter";

// Anything not understood asks first: removing without a question needs the exact switch.
Command ParseCommand(const std::vector<std::string>& arguments);

}  // namespace ksv::uninstall
