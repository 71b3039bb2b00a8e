#include "tools/driver/Win32Target.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/win32/Utf8.h"
#include "tools/runner/ProgramFile.h"
#include "ui/win32/AutomationProtocol.h"

namespace ksv::driver {
namespace {

using scenario::ObjectName;
using scenario::Reading;
using scenario::Status;

constexpr DWORD kPollMs = 2;
constexpr ULONGLONG kStartTimeoutMs = 15000;
constexpr ULONGLONG kActionTimeoutMs = 30000;

std::wstring MakeFolder() {
  wchar_t temp[MAX_PATH + 1] = {};
  if (GetTempPathW(MAX_PATH + 1, temp) == 0) return {};
  static unsigned serial = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::wstring folder = std::wstring(temp) + L"ksv-scenario-" +
                          std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial);
    if (CreateDirectoryW(folder.c_str(), nullptr)) return folder + L"\\";
  }
  return {};
}

// The folder of a full file name, ending in a backslash; empty for a bare name.
std::wstring FolderOf(const std::wstring& file) {
  const size_t slash = file.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : file.substr(0, slash + 1);
}

// The worker thread of Drive; nothing may leave it as an exception.
DWORD WINAPI RunAction(void* parameter) noexcept {
  try {
    (*static_cast<const std::function<void()>*>(parameter))();
  } catch (...) {
    return 1;
  }
  return 0;
}

// SetFocus works only on a window of the caller's input queue: share the program's for a
// moment, so that the program's own thread moves the focus and runs its GotFocus.
void FocusFromItsThread(HWND control) {
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // gives this thread its queue
  const DWORD self = GetCurrentThreadId();
  const DWORD owner = GetWindowThreadProcessId(control, nullptr);
  if (!AttachThreadInput(self, owner, TRUE)) return;
  SetFocus(control);
  AttachThreadInput(self, owner, FALSE);
}

std::optional<int> FindEntry(HWND control, NativeKind kind, const std::string& entry) {
  const auto count = EntryCount(control, kind);
  for (int i = 0; count && i < *count; ++i) {
    if (EntryText(control, kind, i) == entry) return i;
  }
  return std::nullopt;
}

Status NoAnswer() {
  return Status::Failed("KSV.exe does not answer");
}

}  // namespace

Win32Target::Win32Target(std::wstring programFile, bool inPlace)
    : programFile_(std::move(programFile)),
      inPlace_(inPlace),
      folder_(inPlace_ ? FolderOf(programFile_) : MakeFolder()) {}

Win32Target::~Win32Target() {
  EndProgram();
  std::error_code ignored;
  // A folder of the program's own is not ours to remove.
  if (!folder_.empty() && !inPlace_) {
    std::filesystem::remove_all(std::filesystem::path(folder_), ignored);
  }
}

void Win32Target::EndProgram() {
  if (!process_) return;
  if (Running()) TerminateProcess(process_, 0);
  // Its windows and its hold on KSV.exe go with the process.
  WaitForSingleObject(process_, 5000);
  CloseHandle(process_);
  CloseHandle(mainThread_);
  process_ = mainThread_ = nullptr;
}

bool Win32Target::Running() const {
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

Status Win32Target::SetToday(CivilDate) {
  return Status::Unsupported("the real program reads the system's date");
}

Status Win32Target::SetScreen(int, int) {
  return Status::Unsupported("the real program reads the real screen");
}

Status Win32Target::PlaceUninstaller() {
  return Status::Unsupported("the real program starts the Windows folder's own uninstaller");
}

Status Win32Target::WriteProgramFile(const std::string& name, const std::string& content) {
  if (folder_.empty()) return Status::Failed("no program folder");
  std::ofstream file(std::filesystem::path(folder_ + win32::ToUtf16(name)), std::ios::binary);
  file << content;
  return file ? Status::Ok() : Status::Failed("cannot write " + name);
}

Status Win32Target::Start() {
  if (folder_.empty()) return Status::Failed("no program folder");
  const std::wstring copy = inPlace_ ? programFile_ : folder_ + L"KSV.exe";
  if (!inPlace_ && !CopyFileW(programFile_.c_str(), copy.c_str(), FALSE)) {
    return Status::Failed("cannot copy " + win32::ToUtf8(programFile_));
  }
  std::wstring commandLine = L"\"" + copy + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  // Suspended until the idle event exists, so that its signal cannot come before we look.
  if (!CreateProcessW(copy.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                      nullptr, folder_.c_str(), &startup, &info)) {
    return Status::Failed("cannot start KSV.exe");
  }
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  boxes_ = MessageBoxes(processId_);
  HANDLE idle = CreateEventW(nullptr, TRUE, FALSE, automation::IdleEventName(processId_).c_str());
  mainThread_ = info.hThread;
  ResumeThread(mainThread_);
  if (!idle) return Status::Failed("cannot make the idle event");

  // A message box at the start (a damaged KSV.INI) is answered while the start goes on.
  const HANDLE waits[] = {idle, process_};
  const ULONGLONG deadline = GetTickCount64() + kStartTimeoutMs;
  DWORD woke = WAIT_TIMEOUT;
  while ((woke = WaitForMultipleObjects(2, waits, FALSE, kPollMs)) == WAIT_TIMEOUT) {
    boxes_.AnswerShown();
    if (GetTickCount64() > deadline) break;
  }
  CloseHandle(idle);
  if (woke == WAIT_TIMEOUT) return Status::Failed("KSV.exe did not become idle in 15 s");
  return Status::Ok();
}

Status Win32Target::Drive(const std::function<void()>& action) {
  HANDLE worker =
      CreateThread(nullptr, 0, RunAction, const_cast<std::function<void()>*>(&action), 0, nullptr);
  if (!worker) return Status::Failed("cannot start a thread");
  const ULONGLONG deadline = GetTickCount64() + kActionTimeoutMs;
  bool late = false;
  while (WaitForSingleObject(worker, kPollMs) == WAIT_TIMEOUT) {
    boxes_.AnswerShown();
    if (!late && GetTickCount64() > deadline) {
      late = true;
      // Its end releases the worker's SendMessage.
      TerminateProcess(process_, 1);
    }
  }
  CloseHandle(worker);
  if (late) return Status::Failed("KSV.exe did not finish in 30 s");
  // An action that ended the program returns as its thread ends: let the rest of it go too.
  if (WaitForSingleObject(mainThread_, 0) == WAIT_OBJECT_0) WaitForSingleObject(process_, 5000);
  // A box that the action left on the screen as it returned.
  boxes_.AnswerShown();
  return Status::Ok();
}

Win32Target::Located Win32Target::Locate(const ObjectName& name) {
  Located found;
  found.form = Running() ? FindForm(processId_, name.form) : nullptr;
  if (!found.form) {
    found.status = Status::Failed(name.form + " does not exist");
    return found;
  }
  if (name.control.empty()) return found;
  found.control = FindControl(found.form, name.control);
  if (!found.control) {
    // Not made yet, drawn by the form, or a menu item: the form tells which.
    const std::optional<ControlInfo> info = ControlInfoOf(found.form, name.control);
    if (!info) {
      found.status = NoAnswer();
      return found;
    }
    if (info->hasWindow) {
      found.control = FindControl(found.form, name.control);
    } else if (info->exists) {
      found.drawn = info;
      return found;
    }
  }
  if (found.control) {
    found.kind = KindOf(found.control);
    return found;
  }
  const std::optional<MenuItem> menu = MenuItemOf(found.form, name.control);
  if (!menu) {
    found.status = NoAnswer();
  } else if (!menu->exists) {
    found.status = Status::Failed(name.form + " has no control " + name.control);
  } else {
    found.menu = menu;
    if (menu->shown) found.menuId = MenuCommandId(found.form, name.control);
  }
  return found;
}

Win32Target::Located Win32Target::LocateUsable(const ObjectName& name) {
  Located found = Locate(name);
  if (found.status.kind != Status::kOk) return found;
  if (!IsWindowVisible(found.form) || (found.control && !IsWindowVisible(found.control)) ||
      (found.menu && !found.menu->shown) || (found.drawn && !found.drawn->shown)) {
    found.status = Status::Failed(name.control + " is not shown");
  }
  return found;
}

Status Win32Target::Click(const ObjectName& name) {
  const Located found = LocateUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  if (found.menu) {
    if (found.menuId == 0) return Status::Failed(name.control + " cannot be chosen");
    return Drive([&] { SendMessageW(found.form, WM_COMMAND, MAKEWPARAM(found.menuId, 0), 0); });
  }
  switch (found.kind) {
    case NativeKind::kPushButton:
    case NativeKind::kRadioButton:
      // As the mouse does: the button takes the focus, then notifies its form.
      return Drive([&] { SendMessageW(found.control, BM_CLICK, 0, 0); });
    case NativeKind::kStatic:
      // The mouse's own messages, in the middle of the label: a link (SS_NOTIFY) then tells
      // its form, STN_CLICKED, and any other label lets the click go.
      return Drive([&] {
        RECT area{};
        GetClientRect(found.control, &area);
        const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
        SendMessageW(found.control, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(found.control, WM_LBUTTONUP, 0, middle);
      });
    default:
      return Status::Unsupported("a click on " + name.control + " is not simulated");
  }
}

Status Win32Target::Type(const ObjectName& name, const std::string& text) {
  const Located found = LocateUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  if (found.kind != NativeKind::kEdit) return Status::Failed(name.control + " is not a text box");
  const std::wstring wide = win32::ToUtf16(text);
  // A one-line edit control notifies EN_CHANGE, as when the user types; a multi-line one says
  // nothing of a WM_SETTEXT, so the form is told as typing would tell it.
  const bool multiLine = GetWindowLongW(found.control, GWL_STYLE) & ES_MULTILINE;
  return Drive([&] {
    SendMessageW(found.control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    if (multiLine) {
      SendMessageW(found.form, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(found.control), EN_CHANGE),
                   reinterpret_cast<LPARAM>(found.control));
    }
  });
}

Status Win32Target::Focus(const ObjectName& name) {
  const Located found = LocateUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  if (!found.control) return Status::Failed(name.control + " cannot take the focus");
  return Drive([&] { FocusFromItsThread(found.control); });
}

Status Win32Target::Choose(const ObjectName& name, const std::string& entry) {
  const Located found = LocateUsable(name);
  if (found.status.kind != Status::kOk) return found.status;
  const bool combo = found.kind == NativeKind::kCombo;
  if (!combo && found.kind != NativeKind::kList) {
    return Status::Failed(name.control + " is not a list");
  }
  // Compared here, exactly: CB_FINDSTRINGEXACT ignores case.
  const auto index = FindEntry(found.control, found.kind, entry);
  if (!index) return Status::Failed(name.control + " has no entry " + entry);
  // Selecting from code notifies nothing; a user's choice then tells the form.
  return Drive([&] {
    SendMessageW(found.control, combo ? CB_SETCURSEL : LB_SETCURSEL, *index, 0);
    const WORD code = combo ? CBN_SELCHANGE : LBN_SELCHANGE;
    SendMessageW(found.form, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(found.control), code),
                 reinterpret_cast<LPARAM>(found.control));
  });
}

Status Win32Target::Close(const ObjectName& name) {
  const Located found = Locate({name.form, ""});
  if (!name.control.empty() || !found.form || !IsWindowVisible(found.form)) {
    return Status::Failed(name.form + " is not an open window");
  }
  // What the close box sends.
  return Drive([&] { SendMessageW(found.form, WM_SYSCOMMAND, SC_CLOSE, 0); });
}

Reading<std::string> Win32Target::Text(const ObjectName& name) {
  const Located found = Locate(name);
  if (found.status.kind != Status::kOk) return {found.status};
  // A caption is kept by the window manager, and read without asking the program.
  if (name.control.empty()) return {Status::Ok(), win32::WindowText(found.form)};
  if (found.menu) return {Status::Ok(), found.menu->caption};
  if (found.drawn) return {Status::Ok(), found.drawn->caption};
  std::optional<std::string> text;
  if (found.kind == NativeKind::kCombo || found.kind == NativeKind::kList) {
    // A box that lists entries shows the selected one.
    const auto selected = SelectedEntry(found.control, found.kind);
    if (!selected) return {NoAnswer()};
    if (*selected >= 0) {
      text = EntryText(found.control, found.kind, *selected);
    } else {
      text = found.kind == NativeKind::kCombo ? ControlText(found.control) : std::string();
    }
  } else {
    text = ControlText(found.control);
  }
  if (!text) return {NoAnswer()};
  return {Status::Ok(), *text};
}

Reading<bool> Win32Target::Shown(const ObjectName& name) {
  if (name.control.empty()) {
    const HWND form = Running() ? FindForm(processId_, name.form) : nullptr;
    return {Status::Ok(), form && IsWindowVisible(form)};
  }
  const Located found = Locate(name);
  if (found.status.kind != Status::kOk) return {found.status};
  // False too when its form is hidden.
  if (found.menu) return {Status::Ok(), found.menu->shown && IsWindowVisible(found.form)};
  if (found.drawn) return {Status::Ok(), found.drawn->shown};
  return {Status::Ok(), IsWindowVisible(found.control) != FALSE};
}

Reading<std::vector<std::string>> Win32Target::History() {
  // HistoryLines as its list window shows them: every calculation that adds to the history
  // refills that list, making the window, hidden, when it does not exist. Only a full history
  // holds lines that the list leaves out.
  const HWND form = Running() ? FindForm(processId_, "PreviousForm") : nullptr;
  if (!form) {
    return {Status::Unsupported("the history is read from PreviousForm.List1, which is closed")};
  }
  const HWND list = Locate({"PreviousForm", "List1"}).control;
  const auto count = list ? EntryCount(list, NativeKind::kList) : std::nullopt;
  if (!count) return {NoAnswer()};
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(*count));
  for (int i = 0; i < *count; ++i) {
    auto line = EntryText(list, NativeKind::kList, i);
    if (!line) return {NoAnswer()};
    lines.push_back(std::move(*line));
  }
  return {Status::Ok(), std::move(lines)};
}

Reading<int> Win32Target::ListCount(const ObjectName& name) {
  const Located found = Locate(name);
  if (found.status.kind != Status::kOk) return {found.status};
  if (found.kind != NativeKind::kCombo && found.kind != NativeKind::kList) {
    return {Status::Failed(name.control + " is not a list")};
  }
  const auto count = EntryCount(found.control, found.kind);
  if (!count) return {NoAnswer()};
  return {Status::Ok(), *count};
}

Reading<std::string> Win32Target::ProgramFile(const std::string& name) {
  return scenario::ReadProgramFile(std::filesystem::path(folder_ + win32::ToUtf16(name)), name);
}

Reading<std::string> Win32Target::Printout() {
  return {Status::Unsupported("the printer is not watched in the real program")};
}

}  // namespace ksv::driver
