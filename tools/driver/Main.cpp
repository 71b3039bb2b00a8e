// KsvDriver FILE...: runs scenario files against the real KSV.exe, each in a program folder of
// its own. KSV_EXE names the program; by default it is the one built beside this driver.
// KSV_RUN_IN_PLACE=1 runs that program where it is, in its own folder, instead of a copy.
// KSV_HOLD_SECONDS=N leaves the program's windows on the screen for N seconds after each file,
// so that tools/screenshot can take a picture of the state the file led to.

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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
  int passed = 0, failed = 0, skipped = 0;
  for (int i = 1; i < argc; ++i) {
    const std::wstring path = argv[i];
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
