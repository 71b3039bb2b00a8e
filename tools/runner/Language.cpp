#include "tools/runner/Language.h"

#include <array>

namespace ksv::scenario {
namespace {

struct Signature {
  std::string_view name;
  int words;
};

// save-as NAME: the next Save As dialog chooses NAME in the program folder (and replaces it when
// asked); save-as-cancel: the next one is cancelled; keep NAME: the program file NAME is copied
// to the folder that the environment's KSV_SCENARIO_KEEP names, for a test outside the run;
// uninstaller: the Windows folder holds an uninstaller that starts when the calculator asks.
constexpr std::array<Signature, 26> kCommands = {{
    {"today", 1},  {"screen", 2},     {"fees", 5},      {"ini", 1},          {"helpfile", 1},
    {"uninstaller", 0},
    {"start", 0},  {"click", 1},      {"type", 2},      {"focus", 1},        {"choose", 2},
    {"answer", 1}, {"close", 1},      {"expect", 2},    {"shown", 1},        {"hidden", 1},
    {"msgbox", 2}, {"no-msgbox", 0},  {"history", 1},   {"history-line", 2}, {"list", 2},
    {"file", 2},   {"printout", 1},   {"save-as", 1},   {"save-as-cancel", 0}, {"keep", 1},
}};

std::optional<std::string> CheckSignature(const Command& command) {
  for (const Signature& signature : kCommands) {
    if (signature.name != command.name) continue;
    if (static_cast<int>(command.args.size()) == signature.words) return std::nullopt;
    return "'" + command.name + "' takes " + std::to_string(signature.words) + " word(s), got " +
           std::to_string(command.args.size());
  }
  return "unknown command '" + command.name + "'";
}

// Splits one line into words; nullopt with a message on an unclosed quote or a bad escape.
std::optional<std::string> SplitWords(std::string_view line, std::vector<std::string>& words) {
  size_t at = 0;
  while (true) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size()) return std::nullopt;
    std::string word;
    if (line[at] != '"') {
      while (at < line.size() && line[at] != ' ' && line[at] != '\t') word += line[at++];
      words.push_back(std::move(word));
      continue;
    }
    ++at;
    while (true) {
      if (at >= line.size()) return "unclosed quote";
      const char c = line[at++];
      if (c == '"') break;
      if (c != '\\') {
        word += c;
        continue;
      }
      if (at >= line.size()) return "unclosed quote";
      switch (line[at++]) {
        case '"': word += '"'; break;
        case '\\': word += '\\'; break;
        case 'r': word += '\r'; break;
        case 'n': word += '\n'; break;
        case 't': word += '\t'; break;
        case 'f': word += '\f'; break;
        default: return "unknown escape \\" + std::string(1, line[at - 1]);
      }
    }
    words.push_back(std::move(word));
  }
}

}  // namespace

Script ParseScript(std::string_view text) {
  Script script;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    std::vector<std::string> words;
    auto problem = SplitWords(line, words);
    Command command{lineNumber, {}, {}};
    if (!problem) {
      command.name = words.front();
      command.args.assign(words.begin() + 1, words.end());
      problem = CheckSignature(command);
    }
    if (problem) {
      script.error = ParseError{lineNumber, *problem};
      return script;
    }
    script.commands.push_back(std::move(command));
  }
  return script;
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    switch (c) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\r': quoted += "\\r"; break;
      case '\n': quoted += "\\n"; break;
      case '\t': quoted += "\\t"; break;
      case '\f': quoted += "\\f"; break;
      default: quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace ksv::scenario
