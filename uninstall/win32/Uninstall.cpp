#include <windows.h>

#include "platform/win32/Utf8.h"
#include "uninstall/win32/Win32Uninstall.h"

namespace ksv::uninstall::win32 {
namespace {

using ksv::win32::ToUtf16;

constexpr char kQuestion[] =
    "This option completely removes Kestrova from your system. Are you sure you want to do this?";
constexpr char kQuestionTitle[] = "ATTENTION!";
constexpr char kNoFolders[] = "Kestrova was not removed: Windows did not report its folders.";

// A message box is made active while it is still hidden, and is drawn active only when it is
// the foreground window by then: started by a program that is not in front (the system's list
// of programs), it would come up with a grey title bar behind the window in front. So it takes
// the foreground as it is activated, as a window that the program shows itself does.
LRESULT CALLBACK ActivateInFront(int code, WPARAM wParam, LPARAM lParam) noexcept {
  static bool inside = false;  // SetForegroundWindow activates the box again
  if (code == HCBT_ACTIVATE && !inside) {
    HWND box = reinterpret_cast<HWND>(wParam);
    if (GetForegroundWindow() != box) {
      inside = true;
      SetForegroundWindow(box);
      inside = false;
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Each box is the whole of the program on the screen, asked for by the user who started it: it
// comes in front and active, with the focus on its default button, as the installer's first
// window does. MB_SETFOREGROUND is the system's own way to ask for that.
int Show(const std::string& text, const std::string& title, UINT style) {
  HHOOK hook = SetWindowsHookExW(WH_CBT, ActivateInFront, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(nullptr, ToUtf16(text).c_str(), ToUtf16(title).c_str(),
                                 style | MB_SETFOREGROUND);
  if (hook) UnhookWindowsHookEx(hook);
  return answer;
}

bool Confirmed() {
  return Show(kQuestion, kQuestionTitle, MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON1) == IDYES;
}

// What the helper removes: the one of the uninstaller's own files that ran, then the entry.
struct HelperWork {
  std::vector<std::wstring> uninstallers;
  std::string entry;
};

HelperWork ForTheHelper(const SystemFolders& folders) {
  HelperWork work;
  for (const Item& item : RemovalPlan(folders)) {
    if (item.kind == ItemKind::kUninstaller) work.uninstallers.push_back(ToUtf16(item.path));
    if (item.kind == ItemKind::kMachineKey) work.entry = item.path;
  }
  return work;
}

}  // namespace

int Run(const Command& command) {
  const std::optional<SystemFolders> folders = QuerySystemFolders();
  if (command.mode == Mode::kDeleteAfter) {
    if (folders) {
      const HelperWork work = ForTheHelper(*folders);
      DeleteAfter(command.process, work.uninstallers, work.entry);
    }
    return 0;
  }
  if (command.mode == Mode::kAsk && !Confirmed()) return 0;
  if (!folders) {
    Show(kNoFolders, kProgramTitle, MB_OK | MB_ICONERROR);
    return 1;
  }
  // Started by the calculator or its shortcut, this process works in the installation
  // folder, and no folder can be removed while a process works in it.
  SetCurrentDirectoryW(ToUtf16(folders->windows).c_str());
  const std::vector<Result> results = RemoveItems(RemovalPlan(*folders));
  const Message message = FinalMessage(results);
  Show(message.text, message.title,
       MB_OK | (message.complete ? MB_ICONINFORMATION : MB_ICONWARNING));
  return message.complete ? 0 : 1;
}

}  // namespace ksv::uninstall::win32
