#include "uninstall/Command.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace ksv::uninstall {
namespace {

// Switches are matched without regard to case, as Windows programs do.
bool SameSwitch(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [&](char x, char y) { return lower(x) == lower(y); });
}

bool ParseHandle(std::string_view text, std::uintptr_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && stop == end && value != 0;
}

}  // namespace

Command ParseCommand(const std::vector<std::string>& arguments) {
  Command command;
  if (arguments.size() == 1 && SameSwitch(arguments[0], kRemoveNowSwitch)) {
    command.mode = Mode::kRemoveNow;
  } else if (arguments.size() == 2 && SameSwitch(arguments[0], kDeleteAfterSwitch) &&
             ParseHandle(arguments[1], command.process)) {
    command.mode = Mode::kDeleteAfter;
  }
  return command;
}

}  // namespace ksv::uninstall
