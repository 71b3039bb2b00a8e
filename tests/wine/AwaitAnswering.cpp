// AwaitAnswering.exe TITLE NAME...
// AwaitAnswering.exe --running NAME...
//
// For programs that some other program starts, so that no job or handle of the caller follows
// them: waits until a process whose program file is named NAME has been seen, then until none
// is left, meanwhile answering every message box titled TITLE, of any process, with its default
// button. A NAME ending in "*" stands for every name that starts with the rest; names are
// compared ignoring case. With --running it waits for nothing and lists those running now.
//
// Output lines: each box as RunAnswering writes it ("box: TITLE", "buttons: ...", "default:
// ...", "text: TEXT", then "from: NAME", the program that showed it, and "pressed: BUTTON");
// "exit: NAME CODE" as each process seen ends; "running: NAME" with --running; "timeout" when,
// after 30 s, none had been seen or one was still running (those are then ended).
// Exit code: 0 when every process seen has ended, 2 for a bad command line, 3 on a timeout.

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tests/wine/BoxReport.h"
#include "tests/wine/Polling.h"
#include "tests/wine/Processes.h"

namespace {

using ksv::win32::ToUtf8;
using ksv::winetest::Describe;
using ksv::winetest::Press;
using ksv::winetest::Print;
using ksv::winetest::Running;
using ksv::winetest::RunningNow;

using ksv::winetest::Deadline;
using ksv::winetest::kPollMs;

constexpr ULONGLONG kLimitMs = 30000;

std::string ProgramOf(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return "?";
  std::wstring image(32768, L'\0');
  DWORD length = static_cast<DWORD>(image.size());
  const bool ok = QueryFullProcessImageNameW(process, 0, image.data(), &length);
  CloseHandle(process);
  if (!ok) return "?";
  image.resize(length);
  return ToUtf8(image.substr(image.find_last_of(L'\\') + 1));
}

struct Watched {
  DWORD id;
  std::string name;
  HANDLE process;  // null when it had ended before it could be opened
  bool ended;
};

struct BoxSearch {
  std::wstring title;
  std::vector<HWND> boxes;
};

BOOL CALLBACK CollectBox(HWND window, LPARAM lParam) noexcept {
  auto& search = *reinterpret_cast<BoxSearch*>(lParam);
  wchar_t className[16] = {};
  GetClassNameW(window, className, 16);
  if (std::wstring(className) == L"#32770" && IsWindowVisible(window) &&
      ksv::win32::WindowText(window) == ToUtf8(search.title)) {
    search.boxes.push_back(window);
  }
  return TRUE;
}

class Watcher {
 public:
  Watcher(std::wstring title, std::vector<std::wstring> names)
      : title_(std::move(title)), names_(std::move(names)) {}
  Watcher(const Watcher&) = delete;
  Watcher& operator=(const Watcher&) = delete;
  ~Watcher() {
    for (const Watched& watched : watched_) {
      if (watched.process) CloseHandle(watched.process);
    }
  }

  void LookForNew() {
    for (const Running& found : RunningNow(names_)) {
      const bool known = std::any_of(watched_.begin(), watched_.end(),
                                     [&](const Watched& w) { return w.id == found.id; });
      if (known) continue;
      HANDLE process = OpenProcess(
          SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, found.id);
      watched_.push_back({found.id, ToUtf8(found.name), process, false});
    }
  }

  void AnswerShown() {
    std::erase_if(answered_, [](HWND box) { return !IsWindow(box); });
    BoxSearch search{title_, {}};
    EnumWindows(CollectBox, reinterpret_cast<LPARAM>(&search));
    for (HWND box : search.boxes) {
      if (std::find(answered_.begin(), answered_.end(), box) != answered_.end()) continue;
      answered_.push_back(box);
      const int id = Describe(box).value_or(IDOK);
      DWORD processId = 0;
      GetWindowThreadProcessId(box, &processId);
      Print("from: " + ProgramOf(processId));
      Press(box, id);
    }
  }

  // Writes the exit of each process that has ended since the last call; true when all have.
  bool AllEnded() {
    for (Watched& watched : watched_) {
      if (watched.ended) continue;
      if (watched.process && WaitForSingleObject(watched.process, 0) == WAIT_TIMEOUT) continue;
      DWORD code = 0;
      const bool known = watched.process && GetExitCodeProcess(watched.process, &code);
      Print("exit: " + watched.name + " " + (known ? std::to_string(code) : std::string("?")));
      watched.ended = true;
    }
    return !watched_.empty() &&
           std::all_of(watched_.begin(), watched_.end(), [](const Watched& w) { return w.ended; });
  }

  void EndTheRest() {
    for (const Watched& watched : watched_) {
      if (!watched.ended && watched.process) TerminateProcess(watched.process, 1);
    }
  }

 private:
  std::wstring title_;
  std::vector<std::wstring> names_;
  std::vector<Watched> watched_;
  std::vector<HWND> answered_;  // boxes that may still be closing
};

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    Print("usage: AwaitAnswering TITLE NAME... | AwaitAnswering --running NAME...");
    return 2;
  }
  const std::vector<std::wstring> names(argv + 2, argv + argc);
  if (std::wstring(argv[1]) == L"--running") {
    for (const Running& found : RunningNow(names)) Print("running: " + ToUtf8(found.name));
    return 0;
  }
  Watcher watcher(argv[1], names);
  const Deadline deadline(kLimitMs);
  for (;;) {
    watcher.LookForNew();
    watcher.AnswerShown();
    if (watcher.AllEnded()) return 0;
    if (deadline.Passed()) {
      watcher.EndTheRest();
      Print("timeout");
      return 3;
    }
    Sleep(kPollMs);
  }
}
