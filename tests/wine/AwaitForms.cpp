// AwaitForms.exe [--end] NAME FORM...
//
// For a program that another one starts: waits until a process whose program file is named
// NAME (compared ignoring case) shows a visible top-level window of each model name FORM. The
// first process of that name that shows one of them is the one watched from then on. With
// --end, that process is then ended, also when not all had shown.
//
// Output lines: "shown: FORM CAPTION" as each form appears; "timeout", then "missing: FORM"
// for each that had not shown after 20 s; "ended" with --end once the process is gone.
// Exit code: 0 when every FORM has shown, 2 for a bad command line, 3 on a timeout.

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tests/wine/BoxReport.h"
#include "tests/wine/Polling.h"
#include "tests/wine/Processes.h"

namespace {

using ksv::win32::ToUtf8;
using ksv::win32::WindowText;
using ksv::winetest::ModelName;
using ksv::winetest::Print;
using ksv::winetest::RunningNow;

using ksv::winetest::Deadline;
using ksv::winetest::kPollMs;

constexpr ULONGLONG kLimitMs = 20000;
constexpr DWORD kEndTimeoutMs = 5000;

struct Options {
  bool end = false;
  std::wstring program;
  std::vector<std::wstring> forms;
};

std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
  Options options;
  int i = 1;
  if (i < argc && std::wstring(argv[i]) == L"--end") {
    options.end = true;
    ++i;
  }
  if (argc - i < 2) return std::nullopt;
  options.program = argv[i];
  options.forms.assign(argv + i + 1, argv + argc);
  return options;
}

std::vector<DWORD> IdsOf(const std::vector<ksv::winetest::Running>& running) {
  std::vector<DWORD> ids;
  for (const auto& process : running) ids.push_back(process.id);
  return ids;
}

struct Shown {
  HWND window;
  DWORD processId;
  std::wstring form;
};

struct Search {
  const std::vector<DWORD>& processIds;
  std::vector<Shown> found;
};

BOOL CALLBACK CollectForm(HWND window, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (!IsWindowVisible(window) ||
      std::ranges::find(search.processIds, owner) == search.processIds.end()) {
    return TRUE;
  }
  std::wstring name = ModelName(window);
  if (!name.empty()) search.found.push_back({window, owner, std::move(name)});
  return TRUE;
}

class Watcher {
 public:
  Watcher(std::wstring program, std::vector<std::wstring> forms)
      : program_(std::move(program)), missing_(std::move(forms)) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher() {
    if (process_) CloseHandle(process_);
  }

  // Writes each awaited form that has shown since the last call; true when all have.
  bool AllShown() {
    const std::vector<DWORD> candidates =
        process_ ? std::vector<DWORD>{processId_} : IdsOf(RunningNow({program_}));
    Search search{candidates, {}};
    EnumWindows(CollectForm, reinterpret_cast<LPARAM>(&search));
    for (const Shown& shown : search.found) {
      const auto awaited = std::find(missing_.begin(), missing_.end(), shown.form);
      if (awaited == missing_.end() || !Watch(shown.processId)) continue;
      Print("shown: " + ToUtf8(shown.form) + " " + WindowText(shown.window));
      missing_.erase(awaited);
    }
    return missing_.empty();
  }

  void WriteMissing() const {
    for (const std::wstring& form : missing_) Print("missing: " + ToUtf8(form));
  }

  void End() {
    if (!process_) return;
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, kEndTimeoutMs);
    Print("ended");
  }

 private:
  // True when `processId` is the watched process, which it becomes when none is yet.
  bool Watch(DWORD processId) {
    if (process_) return processId == processId_;
    process_ = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
    processId_ = processId;
    return process_ != nullptr;
  }

  std::wstring program_;
  std::vector<std::wstring> missing_;
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    Print("usage: AwaitForms [--end] NAME FORM...");
    return 2;
  }
  Watcher watcher(options->program, options->forms);
  const Deadline deadline(kLimitMs);
  while (!watcher.AllShown()) {
    if (deadline.Passed()) {
      Print("timeout");
      watcher.WriteMissing();
      if (options->end) watcher.End();
      return 3;
    }
    Sleep(kPollMs);
  }
  if (options->end) watcher.End();
  return 0;
}
