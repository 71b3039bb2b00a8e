#pragma once
// Scenario files: UTF-8 text, one command a line, "#" starts a comment line. Words are
// separated by blanks; a word with blanks is written in double quotes, with the escapes for
// a quote, a backslash, CR, LF, tab and form feed (\" \\ \r \n \t \f) inside.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ksv::scenario {

struct Command {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
};

struct ParseError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<Command> commands;
  std::optional<ParseError> error;
};

// Splits the text into commands and checks each against the command set (name and number of
// words); the first line that does not fit is the error.
Script ParseScript(std::string_view text);

// A text as a scenario file writes it: quoted, with its escapes.
std::string Quote(std::string_view text);

}  // namespace ksv::scenario
