// DriveInstaller.exe [--in FOLDER] [--answer BUTTON]... [--press NAME] [--text-to FILE]
//                    [--hold FILE] -- PROGRAM
//
// Starts PROGRAM (a full path) as a double-click in Explorer does: without arguments, in the
// folder that holds it, or in FOLDER. Each message box of that process is written to the
// standard output and answered with the next BUTTON (Yes, No, OK, Cancel), or its default
// button when none is left, as RunAnswering does. The first time the process shows its form
// HelpForm, the form is written out; with --text-to, the text of its control Text1 is saved in
// FILE (UTF-8, exactly as the control holds it); with --press, its control NAME is clicked as
// the mouse does, while boxes that the click brings up go on being answered. Without --press
// the form is left alone. With --hold, FILE is kept open while the program runs, readable but
// neither writable nor deletable, as Windows keeps the file of a running program.
//
// Output lines: "held"; each box as RunAnswering writes it ("box: TITLE", "buttons: ...",
// "default: ...", "text: TEXT", "pressed: BUTTON"); for the form "form: HelpForm", "caption:
// CAPTION", "focus: NAME" (the control that has the keyboard focus, FORM.NAME when it is on
// another form, "none" when no window has it, "unnamed" when the one that has it has no model
// name), "text: written", "pressed: NAME"; "timeout"; "no control: NAME", "cannot read Text1",
// "cannot write FILE", "cannot hold FILE", "cannot start PROGRAM"; at the end "exit: CODE".
// Exit code: 0 when the program ran to its end, 2 for a bad command line, 3 when it had not
// ended after a minute, 4 when it could not be started, a FILE could not be opened or written
// or Text1 not read, 5 when the form has no control that was asked for. A program left running
// by 3, 4 or 5 is ended.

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
#include "tests/wine/Processes.h"
#include "tools/driver/WindowAsking.h"

namespace {

using ksv::driver::SendWithin;
using ksv::driver::WideControlText;
using ksv::win32::ToUtf8;
using ksv::win32::WindowText;
using ksv::winetest::BoxAnswerer;
using ksv::winetest::Handle;
using ksv::winetest::kNameProperty;
using ksv::winetest::ModelName;
using ksv::winetest::Print;

using ksv::winetest::Deadline;
using ksv::winetest::kPollMs;

constexpr ULONGLONG kLimitMs = 60000;
constexpr DWORD kEndTimeoutMs = 5000;
constexpr wchar_t kWatchedForm[] = L"HelpForm";
constexpr wchar_t kTextControl[] = L"Text1";

constexpr int kTimedOut = 3;
constexpr int kNotOpened = 4;
constexpr int kNoControl = 5;

struct Options {
  std::wstring folder;
  std::deque<int> answers;
  std::wstring press;
  std::wstring textTo;
  std::wstring hold;
  std::wstring program;
};

std::optional<Options> ParseOptions(int argc, wchar_t** argv) {
  Options options;
  const auto program = ksv::winetest::ParseOptions(
      argc, argv, [&options](const std::wstring& option, const std::wstring& value) {
        return ksv::winetest::TakeOption(option, value, options.answers,
                                         {{L"--in", &options.folder},
                                          {L"--press", &options.press},
                                          {L"--text-to", &options.textTo},
                                          {L"--hold", &options.hold}});
      });
  // Exactly one word after "--": the program, which takes no arguments.
  if (!program || program->size() != 1) return std::nullopt;
  options.program = program->front();
  return options;
}

// The folder that holds `program`; "C:\" keeps its backslash, since "C:" alone means the
// drive's current folder.
std::wstring FolderOf(const std::wstring& program) {
  const size_t slash = program.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {};
  const bool root = slash == 2 && program[1] == L':';
  return program.substr(0, root ? slash + 1 : slash);
}

bool Start(const Options& options, Handle& process, DWORD& processId) {
  const std::wstring folder = options.folder.empty() ? FolderOf(options.program) : options.folder;
  std::wstring line = L"\"" + options.program + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(options.program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return false;
  }
  const Handle thread(started.hThread);
  process.Reset(started.hProcess);
  processId = started.dwProcessId;
  return true;
}

bool OfProcess(HWND hwnd, DWORD processId) {
  DWORD owner = 0;
  GetWindowThreadProcessId(hwnd, &owner);
  return owner == processId;
}

struct Search {
  DWORD processId;
  const wchar_t* name;
  HWND parent;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectForm(HWND window, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  if (IsWindowVisible(window) && OfProcess(window, search.processId) &&
      ModelName(window) == search.name) {
    search.found.push_back(window);
  }
  return TRUE;
}

BOOL CALLBACK CollectControl(HWND window, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<Search*>(lParam);
  // Only the form's own controls: the inner windows of a control have no name anyway.
  if (GetAncestor(window, GA_PARENT) == search.parent && ModelName(window) == search.name) {
    search.found.push_back(window);
  }
  return TRUE;
}

HWND FindForm(DWORD processId, const wchar_t* name) {
  Search search{processId, name, nullptr, {}};
  EnumWindows(CollectForm, reinterpret_cast<LPARAM>(&search));
  return search.found.empty() ? nullptr : search.found.front();
}

HWND FindControl(HWND form, const std::wstring& name) {
  Search search{0, name.c_str(), form, {}};
  EnumChildWindows(form, CollectControl, reinterpret_cast<LPARAM>(&search));
  return search.found.empty() ? nullptr : search.found.front();
}

// The nearest window from `hwnd` up to `root` that has a model name.
std::wstring NearestName(HWND hwnd, HWND root) {
  for (; hwnd; hwnd = GetAncestor(hwnd, GA_PARENT)) {
    std::wstring name = ModelName(hwnd);
    if (!name.empty() || hwnd == root) return name;
  }
  return {};
}

// The window with the keyboard focus in the thread of `form`, by its model name.
std::string FocusName(HWND form) {
  GUITHREADINFO info{};
  info.cbSize = sizeof(info);
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &info) || !info.hwndFocus) {
    return "none";
  }
  const HWND root = GetAncestor(info.hwndFocus, GA_ROOT);
  const std::wstring name = NearestName(info.hwndFocus, root);
  if (name.empty()) return "unnamed";
  const std::wstring rootName = ModelName(root);
  if (root == form || rootName.empty() || rootName == name) return ToUtf8(name);
  return ToUtf8(rootName + L"." + name);
}

bool WriteWhole(const std::wstring& path, const std::string& bytes) {
  const Handle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

// The worker thread of a click: the button's handler may show a box and wait for its answer,
// which the main thread gives meanwhile.
DWORD WINAPI ClickButton(void* button) noexcept {
  SendMessageW(static_cast<HWND>(button), BM_CLICK, 0, 0);
  return 0;
}

// Writes the form out and does to it what the options ask; returns 0, or the exit code of
// what failed.
int HandleForm(HWND form, const Options& options, Handle& clicker) {
  // Once the program's thread answers, whatever it does as it shows the form has been done.
  SendWithin(form, WM_NULL, 0, 0);
  Print("form: " + ToUtf8(kWatchedForm));
  Print("caption: " + WindowText(form));
  Print("focus: " + FocusName(form));
  if (!options.textTo.empty()) {
    HWND text = FindControl(form, kTextControl);
    if (!text) {
      Print("no control: " + ToUtf8(kTextControl));
      return kNoControl;
    }
    const std::optional<std::wstring> content = WideControlText(text);
    if (!content) {
      Print("cannot read " + ToUtf8(kTextControl));
      return kNotOpened;
    }
    if (!WriteWhole(options.textTo, ToUtf8(*content))) {
      Print("cannot write " + ToUtf8(options.textTo));
      return kNotOpened;
    }
    Print("text: written");
  }
  if (options.press.empty()) return 0;
  HWND button = FindControl(form, options.press);
  if (!button) {
    Print("no control: " + ToUtf8(options.press));
    return kNoControl;
  }
  Print("pressed: " + ToUtf8(options.press));
  clicker.Reset(CreateThread(nullptr, 0, ClickButton, button, 0, nullptr));
  return 0;
}

void End(HANDLE process, const Handle& clicker) {
  TerminateProcess(process, 1);
  WaitForSingleObject(process, kEndTimeoutMs);
  // The program's end releases the click's SendMessage.
  if (clicker.Get()) WaitForSingleObject(clicker.Get(), kEndTimeoutMs);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    Print(
        "usage: DriveInstaller [--in FOLDER] [--answer BUTTON]... [--press NAME] "
        "[--text-to FILE] [--hold FILE] -- PROGRAM");
    return 2;
  }
  Handle held;
  if (!ksv::winetest::HoldIfAsked(options->hold, held)) {
    Print("cannot hold " + ToUtf8(options->hold));
    return kNotOpened;
  }
  if (held.Get()) Print("held");
  Handle process;
  DWORD processId = 0;
  if (!Start(*options, process, processId)) {
    Print("cannot start " + ToUtf8(options->program));
    return kNotOpened;
  }
  // A form of ours may be a dialog too: it has a model name, a message box has none.
  BoxAnswerer answerer(
      [processId](HWND box) { return OfProcess(box, processId) && !GetPropW(box, kNameProperty); },
      options->answers);
  Handle clicker;
  bool formSeen = false;
  const Deadline deadline(kLimitMs);
  while (WaitForSingleObject(process.Get(), kPollMs) == WAIT_TIMEOUT) {
    if (deadline.Passed()) {
      End(process.Get(), clicker);
      Print("timeout");
      return kTimedOut;
    }
    answerer.AnswerShown();
    if (formSeen) continue;
    HWND form = FindForm(processId, kWatchedForm);
    if (!form) continue;
    formSeen = true;
    if (const int failure = HandleForm(form, *options, clicker)) {
      End(process.Get(), clicker);
      return failure;
    }
  }
  if (clicker.Get()) WaitForSingleObject(clicker.Get(), kEndTimeoutMs);
  DWORD code = 0;
  GetExitCodeProcess(process.Get(), &code);
  Print("exit: " + std::to_string(code));
  return 0;
}
