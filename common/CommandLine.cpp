#include "common/CommandLine.h"

namespace ksv {

std::string QuoteArgument(std::string_view word) {
  if (!word.empty() && word.find_first_of(" \t\"") == std::string_view::npos) {
    return std::string(word);
  }
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count only ahead of a quote: there each one is doubled, and the quote escaped.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + "\"";
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) {
    if (!line.empty()) line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}

std::string BuildCommandLine(std::string_view program, const std::vector<std::string>& arguments) {
  // A program path may not hold a quote, so it needs no escapes, only the quotes around it.
  std::string line = "\"" + std::string(program) + "\"";
  if (!arguments.empty()) line += " " + JoinArguments(arguments);
  return line;
}

}  // namespace ksv
