// RunAnswering.exe [--answer BUTTON]... [--hold FILE [--until-gone PATH]] [--report front]
//                  -- PROGRAM [ARG]...
//
// Starts PROGRAM in a job of its own and runs until every process of that job has ended, so
// that whatever the program leaves running (a helper that deletes its file) has finished too.
// Each message box of the job is written to the standard output (its title, buttons, default
// button and text) and answered with the next BUTTON (Yes, No, OK, Cancel), or its default
// button when none is left. With --hold, FILE is kept open without sharing write or delete
// access while the program runs, or until PATH no longer exists. With --report front, each box
// is also written as the user sees it come: in front or not, its title bar active or not, and
// where its focus is.
//
// Output lines: "box: TITLE", "buttons: ...", "default: ...", "text: TEXT" (CR and LF
// written as \r and \n), with --report front "front: yes|no", "caption: active|inactive" and
// "focus: BUTTON", then "pressed: BUTTON", "released", and at the end "exit: CODE".
// Exit code: 0 when the program ran to its end, 2 for a bad command line, 3 when it had not
// ended after a minute (it is then ended), 4 when something could not be started or opened.

#include <windows.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tests/wine/BoxReport.h"
#include "tests/wine/CommandLine.h"
#include "tests/wine/Owners.h"
#include "tests/wine/Polling.h"

namespace {

using ksv::winetest::BoxAnswerer;
using ksv::winetest::Handle;
using ksv::winetest::Print;

using ksv::winetest::CommandLine;
using ksv::winetest::Deadline;
using ksv::winetest::kPollMs;

constexpr ULONGLONG kLimitMs = 60000;

struct Options {
  std::deque<int> answers;
  std::wstring hold;
  std::wstring untilGone;
  std::wstring report;
  std::vector<std::wstring> program;
};

std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
  Options options;
  const auto program = ksv::winetest::ParseOptions(
      argc, argv, [&options](const std::wstring& option, const std::wstring& value) {
        return ksv::winetest::TakeOption(
            option, value, options.answers,
            {{L"--hold", &options.hold},
             {L"--until-gone", &options.untilGone},
             {L"--report", &options.report}});
      });
  if (!program || program->empty()) return std::nullopt;
  if (!options.report.empty() && options.report != L"front") return std::nullopt;
  options.program = *program;
  return options;
}

bool InJob(HWND window, HANDLE job) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // Wine's IsProcessInJob wants the full query right, not the limited one that Windows takes.
  const Handle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId));
  BOOL inJob = FALSE;
  return process.Get() && IsProcessInJob(process.Get(), job, &inJob) && inJob;
}

DWORD ActiveProcesses(HANDLE job) {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info{};
  if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof(info),
                                 nullptr)) {
    return 0;
  }
  return info.ActiveProcesses;
}

bool StartInJob(const Options& options, HANDLE job, Handle& process) {
  std::wstring line = CommandLine(options.program);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &started)) {
    return false;
  }
  const Handle thread(started.hThread);
  process.Reset(started.hProcess);
  if (!AssignProcessToJobObject(job, started.hProcess)) {
    TerminateProcess(started.hProcess, 1);
    return false;
  }
  ResumeThread(started.hThread);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    Print(
        "usage: RunAnswering [--answer BUTTON]... [--hold FILE [--until-gone PATH]] "
        "[--report front] -- PROGRAM [ARG]...");
    return 2;
  }
  Handle held;
  if (!ksv::winetest::HoldIfAsked(options->hold, held)) {
    Print("cannot hold " + ksv::win32::ToUtf8(options->hold));
    return 4;
  }
  const Handle job(CreateJobObjectW(nullptr, nullptr));
  Handle process;
  if (!job.Get() || !StartInJob(*options, job.Get(), process)) {
    Print("cannot start " + ksv::win32::ToUtf8(options->program.front()));
    return 4;
  }
  BoxAnswerer answerer([&job](HWND box) { return InJob(box, job.Get()); }, options->answers,
                       options->report == L"front");
  const Deadline deadline(kLimitMs);
  while (ActiveProcesses(job.Get()) > 0) {
    if (deadline.Passed()) {
      TerminateJobObject(job.Get(), 1);
      Print("timeout");
      return 3;
    }
    answerer.AnswerShown();
    if (held.Get() && !options->untilGone.empty() &&
        GetFileAttributesW(options->untilGone.c_str()) == INVALID_FILE_ATTRIBUTES) {
      held.Close();
      Print("released");
    }
    Sleep(kPollMs);
  }
  DWORD code = 0;
  GetExitCodeProcess(process.Get(), &code);
  Print("exit: " + std::to_string(code));
  return 0;
}
