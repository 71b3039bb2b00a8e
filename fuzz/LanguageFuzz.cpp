// The scenario language. Any text parses without crashing into commands on increasing lines,
// each a known command with its number of words, and at most one error, on a line after every
// command, that is neither blank nor a comment. The commands written back (each word quoted)
// parse to the same commands; and any word quoted by Quote reads back as itself.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Require.h"
#include "tools/runner/Language.h"

namespace {

using ksv::fuzz::Require;
using ksv::fuzz::Shown;
using ksv::scenario::Command;
using ksv::scenario::Script;

// The commands and how many words follow each.
const std::map<std::string, size_t>& Known() {
  static const std::map<std::string, size_t> known = {
      {"answer", 1},    {"choose", 2},       {"click", 1},  {"close", 1},    {"expect", 2},
      {"fees", 5},      {"file", 2},         {"focus", 1},  {"helpfile", 1}, {"hidden", 1},
      {"history", 1},   {"history-line", 2}, {"ini", 1},    {"list", 2},     {"msgbox", 2},
      {"no-msgbox", 0}, {"printout", 1},     {"screen", 2}, {"shown", 1},    {"start", 0},
      {"today", 1},     {"type", 2},         {"save-as", 1}, {"save-as-cancel", 0},
      {"keep", 1},      {"uninstaller", 0},
  };
  return known;
}

// The lines as the parser counts them: split at LF, a CR before it dropped.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool Ignorable(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

bool SameCommands(const std::vector<Command>& a, const std::vector<Command>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].args != b[i].args) return false;
  }
  return true;
}

void CheckScript(std::string_view text) {
  const Script script = ksv::scenario::ParseScript(text);
  const std::vector<std::string_view> lines = Lines(text);
  int previous = 0;
  for (const Command& command : script.commands) {
    const auto known = Known().find(command.name);
    Require(command.line > previous && command.line <= static_cast<int>(lines.size()) &&
                known != Known().end() && known->second == command.args.size() &&
                !Ignorable(lines[static_cast<size_t>(command.line - 1)]),
            [&] {
              return Shown(text) + ": command " + Shown(command.name) + " at line " +
                     std::to_string(command.line);
            });
    previous = command.line;
  }
  if (script.error) {
    const int line = script.error->line;
    Require(line > previous && line <= static_cast<int>(lines.size()) &&
                !Ignorable(lines[static_cast<size_t>(line - 1)]) && !script.error->message.empty(),
            [&] { return Shown(text) + ": error at line " + std::to_string(line); });
  }
  // Every line between two commands, or before the first, that gave no command is ignorable.
  size_t next = 0;
  const int checked = script.error ? script.error->line - 1 : static_cast<int>(lines.size());
  for (int line = 1; line <= checked; ++line) {
    if (next < script.commands.size() && script.commands[next].line == line) {
      ++next;
      continue;
    }
    Require(Ignorable(lines[static_cast<size_t>(line - 1)]),
            [&] { return Shown(text) + ": line " + std::to_string(line) + " was skipped"; });
  }

  std::string written;
  for (const Command& command : script.commands) {
    written += command.name;
    for (const std::string& arg : command.args) written += " " + ksv::scenario::Quote(arg);
    written += "\r\n";
  }
  const Script again = ksv::scenario::ParseScript(written);
  Require(!again.error && SameCommands(again.commands, script.commands),
          [&] { return Shown(text) + " written back as " + Shown(written) + " reads otherwise"; });
}

void CheckQuote(FuzzedDataProvider& input) {
  const std::string word = input.ConsumeRandomLengthString(64);
  const std::string other = input.ConsumeRemainingBytesAsString();
  const std::string line =
      "expect " + ksv::scenario::Quote(word) + "\t" + ksv::scenario::Quote(other);
  const Script script = ksv::scenario::ParseScript(line);
  Require(!script.error && script.commands.size() == 1 && script.commands[0].line == 1 &&
              script.commands[0].args == std::vector<std::string>{word, other},
          [&] { return Shown(word) + " and " + Shown(other) + " quoted as " + Shown(line); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 0 && data[0] == 0xff) {
    FuzzedDataProvider input(data + 1, size - 1);
    CheckQuote(input);
  } else {
    CheckScript(std::string_view(reinterpret_cast<const char*>(data), size));
  }
  return 0;
}
