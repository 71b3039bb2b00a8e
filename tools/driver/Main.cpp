// KsvDriver FILE... | --list LIST: runs scenario files against the real KSV.exe, each in a
// program folder of its own. LIST is a UTF-8 file that names the scenario files, one a line: a
// Windows command line holds at most 32767 characters, which a few hundred paths fill.
// KSV_EXE names the program; by default it is the one built beside this driver.
// KSV_RUN_IN_PLACE=1 runs that program where it is, in its own folder, instead of a copy.
// KSV_HOLD_SECONDS=N leaves the program's windows on the screen for N seconds after each file,
// so that tools/screenshot can take a picture of the state the file led to.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tools/driver/Win32Target.h"
#include "tools/runner/Interpreter.h"

namespace {

// build/win32/tools/driver/KsvDriver.exe -> build/win32/apps/ksv/KSV.exe
std::wstring ProgramFile() {
  if (const wchar_t* chosen = _wgetenv(L"KSV_EXE"); chosen && *chosen) return chosen;
  std::wstring self(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size()))) ==
         self.size()) {
    self.resize(self.size() * 2);
  }
  self.resize(length);
  std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
  for (int up = 0; up < 2; ++up) folder = folder.substr(0, folder.find_last_of(L'\\'));
  return folder + L"\\apps\\ksv\\KSV.exe";
}

std::string ReadFile(const std::wstring& path, bool& ok) {
  std::string text;
  FILE* file = _wfopen(path.c_str(), L"rb");
  ok = file != nullptr;
  if (!file) return text;
  char buffer[4096];
  for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
    text.append(buffer, got);
  }
  std::fclose(file);
  return text;
}

// The UTF-8 as it is, lines ended by "\n" alone (stdout is binary): through a pipe Wine hands
// the bytes to the Linux side unchanged, and a console shows them as UTF-8.
void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// The lines of a list file, less their line ends; empty lines are no file.
std::vector<std::wstring> ListedFiles(const std::string& list) {
  std::vector<std::wstring> files;
  size_t start = 0;
  while (start < list.size()) {
    size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) files.push_back(ksv::win32::ToUtf16(line));
    start = end + 1;
  }
  return files;
}

constexpr char kUsage[] = "usage: KsvDriver FILE... | KsvDriver --list LIST";

void HoldWhenAsked() {
  const wchar_t* hold = _wgetenv(L"KSV_HOLD_SECONDS");
  const int seconds = hold ? _wtoi(hold) : 0;
  if (seconds > 0) Sleep(static_cast<DWORD>(seconds) * 1000);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  ksv::scenario::RunOptions options;
  // The interpreter opens it with a narrow name, which is in the ANSI code page.
  if (const char* shipped = std::getenv("KSV_SHIPPED_HELP")) options.shippedHelpFile = shipped;
  const std::wstring program = ProgramFile();
  const wchar_t* inPlace = _wgetenv(L"KSV_RUN_IN_PLACE");
  const bool runInPlace = inPlace && std::wstring(inPlace) == L"1";
  std::vector<std::wstring> files(argv + 1, argv + argc);
  if (files.size() == 2 && files[0] == L"--list") {
    bool readable = false;
    const std::string list = ReadFile(files[1], readable);
    if (!readable) {
      PrintLine("cannot read the list " + ksv::win32::ToUtf8(files[1]));
      return 2;
    }
    files = ListedFiles(list);
  }
  if (files.empty() || files[0] == L"--help" || files[0] == L"--list") {
    PrintLine(kUsage);
    return files.size() == 1 && files[0] == L"--help" ? 0 : 2;
  }
  int passed = 0, failed = 0, skipped = 0;
  for (const std::wstring& path : files) {
    bool readable = false;
    const std::string text = ReadFile(path, readable);
    ksv::scenario::FileResult result;
    if (!readable) {
      result = {ksv::scenario::FileResult::kFail, 0, "cannot read the file"};
    } else {
      ksv::driver::Win32Target target(program, runInPlace);
      result = ksv::scenario::RunScript(ksv::scenario::ParseScript(text), target, options);
      HoldWhenAsked();
    }
    PrintLine(ksv::scenario::ReportLine(ksv::win32::ToUtf8(path), result));
    (result.kind == ksv::scenario::FileResult::kPass   ? passed
     : result.kind == ksv::scenario::FileResult::kFail ? failed
                                                       : skipped)++;
  }
  std::string closing = std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
  if (skipped) closing += ", " + std::to_string(skipped) + " skipped";
  PrintLine(closing);
  return failed ? 1 : 0;
}
