#pragma once
// The command lines of the helpers: options as "--name VALUE" pairs up to "--", then the words
// of a program to start, and that program's command line written back as CommandLineToArgvW
// reads it.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace ksv::winetest {

// The words after "--" once `take(name, value)` has kept every option before it; nullopt when
// an option has no value or `take` refuses it. No "--" leaves no words.
template <typename Take>
std::optional<std::vector<std::wstring>> ParseOptions(int argc, wchar_t** argv, Take take) {
  int i = 1;
  for (; i < argc && std::wstring(argv[i]) != L"--"; ++i) {
    if (i + 1 >= argc) return std::nullopt;
    const std::wstring option = argv[i];
    if (!take(option, std::wstring(argv[++i]))) return std::nullopt;
  }
  std::vector<std::wstring> words;
  for (++i; i < argc; ++i) words.push_back(argv[i]);
  return words;
}

// One argument as CommandLineToArgvW reads it back.
inline std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

inline std::wstring CommandLine(const std::vector<std::wstring>& words) {
  std::wstring line;
  for (const std::wstring& word : words) line += (line.empty() ? L"" : L" ") + Quoted(word);
  return line;
}

}  // namespace ksv::winetest
