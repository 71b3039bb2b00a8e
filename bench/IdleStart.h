#pragma once
// Starting a program of the project and waiting until its start is over: the event
// "Local\KsvIdle-<process id>", which KSV.exe and Reference.exe set once their window is shown
// and painted and their message queue has run empty. WaitForInputIdle would not do: Wine
// reports a process idle at its first empty PeekMessage, which KSV.exe reaches during its
// start.

#include <windows.h>

#include <string>

#include "ui/win32/AutomationProtocol.h"

namespace ksv::bench {

// A started program: when this goes, it is ended (unless it ends by itself once idle, as
// Reference.exe does, and got there) and its handles are closed.
class IdleStart {
 public:
  static constexpr DWORD kTimeoutMs = 15000;

  IdleStart(const std::wstring& program, const std::wstring& folder, bool endsItself = false)
      : endsItself_(endsItself) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    LARGE_INTEGER frequency, start, idle;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    // Suspended until the event exists, so that its signal cannot come before we wait.
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_SUSPENDED, nullptr, folder.c_str(), &startup, &info_)) {
      return;
    }
    const std::wstring name = automation::IdleEventName(info_.dwProcessId);
    HANDLE event = CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    ResumeThread(info_.hThread);
    reached_ = event && WaitForSingleObject(event, kTimeoutMs) == WAIT_OBJECT_0;
    QueryPerformanceCounter(&idle);
    if (event) CloseHandle(event);
    milliseconds_ = static_cast<double>(idle.QuadPart - start.QuadPart) * 1000.0 /
                    static_cast<double>(frequency.QuadPart);
  }
  ~IdleStart() {
    if (!info_.hProcess) return;
    if (!endsItself_ || !reached_) TerminateProcess(info_.hProcess, 0);
    WaitForSingleObject(info_.hProcess, kTimeoutMs);
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
  }
  IdleStart(const IdleStart&) = delete;
  IdleStart& operator=(const IdleStart&) = delete;

  // Whether it got to the end of its start; if not, it is ended at once.
  bool Reached() const { return reached_; }
  // From CreateProcessW to the event.
  double Milliseconds() const { return milliseconds_; }
  HANDLE Process() const { return info_.hProcess; }
  DWORD ProcessId() const { return info_.dwProcessId; }

 private:
  PROCESS_INFORMATION info_{};
  bool endsItself_;
  bool reached_ = false;
  double milliseconds_ = 0;
};

}  // namespace ksv::bench
