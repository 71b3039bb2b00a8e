#pragma once
// Windows command lines: a program and its arguments as one text that the started program's
// own start-up code splits back into exactly the same words.

#include <string>
#include <string_view>
#include <vector>

namespace ksv {

// The word in quotes when it holds a blank, a tab or a quote, or is empty; backslashes ahead
// of a quote are doubled, as the splitting rules ask.
std::string QuoteArgument(std::string_view word);

// The arguments as QuoteArgument makes each, separated by blanks: the parameters that the
// shell's ShellExecute takes beside the program.
std::string JoinArguments(const std::vector<std::string>& arguments);

// The program's path always in quotes (a path with blanks must never start another program),
// then each argument as QuoteArgument makes it, separated by blanks.
std::string BuildCommandLine(std::string_view program, const std::vector<std::string>& arguments);

}  // namespace ksv
