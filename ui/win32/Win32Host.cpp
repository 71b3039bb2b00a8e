#include "ui/win32/Win32Host.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>

#include "platform/win32/SystemError.h"
#include "platform/win32/Utf8.h"
#include "ui/Form.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/PictureWindow.h"
#include "ui/win32/SaveDialog.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

void RegisterFormClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FormWindow::WindowProc;
  windowClass.hInstance = instance;
  // The program's own icon, resource 1, where the program has one.
  windowClass.hIcon =
      static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON),
                                                      GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = FormWindow::kClassName;
  RegisterClassExW(&windowClass);
}

UINT MessageBoxFlags(const MessageBoxSpec& box) {
  UINT flags = 0;
  switch (box.buttons) {
    case MessageButtons::kOk:
      flags |= MB_OK;
      break;
    case MessageButtons::kOkCancel:
      flags |= MB_OKCANCEL;
      break;
    case MessageButtons::kYesNo:
      flags |= MB_YESNO;
      break;
    case MessageButtons::kYesNoCancel:
      flags |= MB_YESNOCANCEL;
      break;
  }
  switch (box.icon) {
    case MessageIcon::kNone:
      break;
    case MessageIcon::kExclamation:
      flags |= MB_ICONEXCLAMATION;
      break;
    case MessageIcon::kStop:
      flags |= MB_ICONSTOP;
      break;
    case MessageIcon::kInformation:
      flags |= MB_ICONINFORMATION;
      break;
    case MessageIcon::kQuestion:
      flags |= MB_ICONQUESTION;
      break;
  }
  static constexpr UINT kDefaultButton[] = {MB_DEFBUTTON1, MB_DEFBUTTON2, MB_DEFBUTTON3};
  if (box.defaultButton > 0 && box.defaultButton < 3) flags |= kDefaultButton[box.defaultButton];
  return flags;
}

Answer AnswerOf(int result, const MessageBoxSpec& box) {
  switch (result) {
    case IDOK:
      return Answer::kOk;
    case IDCANCEL:
      return Answer::kCancel;
    case IDYES:
      return Answer::kYes;
    case IDNO:
      return Answer::kNo;
    default:
      return DefaultAnswer(box);
  }
}

}  // namespace

Win32Host::Win32Host() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  RegisterFormClass(GetModuleHandleW(nullptr));
  RegisterPictureClass(GetModuleHandleW(nullptr));
}

Win32Host::~Win32Host() = default;

FormWindow* Win32Host::WindowOf(const Form& form) const {
  for (const auto& window : windows_) {
    if (window->Model() == &form) return window.get();
  }
  return nullptr;
}

bool Win32Host::IsFormWindow(HWND hwnd) const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [hwnd](const auto& window) { return window->Hwnd() == hwnd; });
}

void Win32Host::ShowDefaultRingOf(HWND root) {
  for (const auto& window : windows_) {
    if (window->Hwnd() == root) window->ShowDefaultRing();
  }
}

HWND Win32Host::HiddenOwner() {
  // An owned window has no taskbar button; its owner never shows.
  if (!hiddenOwner_) {
    hiddenOwner_.Reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
  }
  return hiddenOwner_.Get();
}

std::optional<std::string> Win32Host::Attach(Form& form) {
  if (WindowOf(form)) return std::nullopt;
  auto window = std::make_unique<FormWindow>(*this, form);
  FormWindow* made = window.get();
  windows_.push_back(std::move(window));
  if (made->Create(form.Spec().showInTaskbar ? nullptr : HiddenOwner())) return std::nullopt;
  const DWORD error = GetLastError();
  std::erase_if(windows_, [made](const auto& w) { return w.get() == made; });
  // A window refused without a reason of its own is one the system had no room for.
  return platform::SystemErrorText(error != 0 ? error : ERROR_NOT_ENOUGH_MEMORY);
}

void Win32Host::Detach(Form& form) {
  auto it = std::find_if(windows_.begin(), windows_.end(),
                         [&form](const auto& window) { return window->Model() == &form; });
  if (it == windows_.end()) return;
  std::unique_ptr<FormWindow> window = std::move(*it);
  windows_.erase(it);
  window->Detach();
  // A window is never destroyed inside one of its own messages: that one ends first.
  if (window->InMessage()) {
    detached_.push_back(std::move(window));
  } else {
    window.reset();
  }
  if (windows_.empty() && running_.Active()) PostQuitMessage(0);
}

void Win32Host::Reap(FormWindow* window) {
  std::erase_if(detached_, [window](const auto& w) { return w.get() == window; });
}

void Win32Host::FormChanged(Form& form) {
  if (FormWindow* window = WindowOf(form)) window->SyncForm(!showingTopmost_.Active());
  // Another window shown or activated may have been raised above a floating one.
  RaiseTopmost();
}

void Win32Host::RaiseTopmost() {
  // Under Wine, activating a window that Wine draws itself raises it above the topmost ones.
  for (const auto& window : windows_) {
    HWND hwnd = window->Hwnd();
    if (IsWindowVisible(hwnd) && (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_TOPMOST)) {
      SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE);
    }
  }
}

void Win32Host::ControlChanged(Control& control, Change change) {
  if (FormWindow* window = WindowOf(control.Owner())) window->SyncControl(control, change);
}

void Win32Host::SetFocus(Control& control) {
  if (FormWindow* window = WindowOf(control.Owner())) window->Focus(control);
}

HWND Win32Host::MessageBoxOwner() const {
  HWND active = GetActiveWindow();
  if (active && IsFormWindow(active) && IsWindowVisible(active)) return active;
  for (const auto& window : windows_) {
    if (IsWindowVisible(window->Hwnd())) return window->Hwnd();
  }
  return nullptr;
}

Answer Win32Host::ShowMessage(const MessageBoxSpec& box) {
  HWND owner = MessageBoxOwner();
  const std::vector<HWND> disabled = DisableAllBut(owner);
  const int result = MessageBoxW(owner, ToUtf16(box.text).c_str(), ToUtf16(box.title).c_str(),
                                 MessageBoxFlags(box) | (owner ? MB_APPLMODAL : MB_TASKMODAL));
  EnableAgain(disabled);
  RaiseTopmost();
  return AnswerOf(result, box);
}

std::optional<std::string> Win32Host::AskSavePath(Form& owner, const SaveFileRequest& request) {
  FormWindow* window = WindowOf(owner);
  HWND hwnd = window ? window->Hwnd() : MessageBoxOwner();
  const std::vector<HWND> disabled = DisableAllBut(hwnd);
  std::optional<std::string> path = RunSaveDialog(hwnd, request);
  EnableAgain(disabled);
  RaiseTopmost();
  return path;
}

std::optional<std::string> Win32Host::DocumentsFolder() {
  return UserDocumentsFolder();
}

HFONT Win32Host::FontOf(const Control& control) const {
  const FormWindow* window = WindowOf(control.Owner());
  return window ? window->FontOf(control) : nullptr;
}

std::vector<HWND> Win32Host::DisableAllBut(HWND owner) {
  std::vector<HWND> disabled;
  for (const auto& window : windows_) {
    HWND hwnd = window->Hwnd();
    if (hwnd != owner && IsWindowEnabled(hwnd)) disabled.push_back(hwnd);
  }
  for (HWND hwnd : disabled) EnableWindow(hwnd, FALSE);
  return disabled;
}

void Win32Host::EnableAgain(const std::vector<HWND>& disabled) {
  for (HWND hwnd : disabled) {
    if (IsWindow(hwnd)) EnableWindow(hwnd, TRUE);
  }
}

Size Win32Host::ScreenSize() {
  const int dpi = SystemDpi();
  return {PixelsToTwips(GetSystemMetrics(SM_CXSCREEN), dpi),
          PixelsToTwips(GetSystemMetrics(SM_CYSCREEN), dpi)};
}

Rect Win32Host::WorkArea(const Form& form) {
  const FormWindow* window = WindowOf(form);
  HMONITOR monitor = window ? MonitorFromWindow(window->Hwnd(), MONITOR_DEFAULTTONEAREST)
                            : MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoW(monitor, &info)) {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  }
  // In the twips of the form's window, as the window's place is.
  const int dpi = form.Dpi();
  const RECT& work = info.rcWork;
  return {PixelsToTwips(work.left, dpi), PixelsToTwips(work.top, dpi),
          PixelsToTwips(work.right - work.left, dpi), PixelsToTwips(work.bottom - work.top, dpi)};
}

void Win32Host::Deliver(MSG& message) {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  // IsDialogMessageW gives Tab, arrow keys, Enter (DM_GETDEFID), Esc (IDCANCEL) and button
  // mnemonics to the form; what it does not take it translates and dispatches itself, so an
  // Alt key that names no control still reaches the menu bar.
  if (root && IsFormWindow(root)) {
    const bool arrow =
        message.message == WM_KEYDOWN && (message.wParam == VK_UP || message.wParam == VK_DOWN ||
                                          message.wParam == VK_LEFT || message.wParam == VK_RIGHT);
    const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    BOOL handled = FALSE;
    {
      const InProgress::Scope typed = key ? key_.Enter() : key_.Pause();
      const InProgress::Scope arrowKey = arrow ? arrowKey_.Enter() : arrowKey_.Pause();
      handled = IsDialogMessageW(root, &message);
    }
    if (handled) {
      // Wine's dialog manager takes the ring off the buttons as a key moves the focus; only a
      // key does, so the mouse moves and paints that it also handles cost nothing here.
      if (key) ShowDefaultRingOf(root);
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

bool Win32Host::DrainQueue() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that waits for it is further out: leave it there.
      PostQuitMessage(static_cast<int>(message.wParam));
      return false;
    }
    Deliver(message);
  }
  return true;
}

void Win32Host::ProcessPendingMessages() {
  DrainQueue();
}

bool Win32Host::AwaitInput() {
  SignalIdle();
  MakeWaitingControls();
  // Not GetMessageW: it handles a message sent from another thread (a driver's click) inside
  // itself and waits on for a posted one, so the caller would not look at what the click did.
  MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  return DrainQueue();
}

void Win32Host::Refresh(Form& form) {
  if (FormWindow* window = WindowOf(form)) {
    RedrawWindow(window->Hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
}

void Win32Host::ShowTopmost(Form& form) {
  {
    const InProgress::Scope topmost = showingTopmost_.Enter();
    form.Show();
  }
  if (FormWindow* window = WindowOf(form)) {
    SetWindowPos(window->Hwnd(), HWND_TOPMOST, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
}

void Win32Host::BringToFront(Form& form) {
  FormWindow* window = WindowOf(form);
  if (!window) return;
  // Raised first: Wine activates a window that it manages itself without raising it.
  SetWindowPos(window->Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetForegroundWindow(window->Hwnd());
}

void Win32Host::EndProgram() {
  ExitProcess(0);
}

bool Win32Host::HasWaitingControls() const {
  return std::any_of(windows_.begin(), windows_.end(),
                     [](const auto& window) { return window->HasWaitingControls(); });
}

void Win32Host::MakeWaitingControls() {
  // By index: making a control runs no form code, but a window may still come or go meanwhile.
  for (size_t i = 0; i < windows_.size(); ++i) {
    if (windows_[i]->HasWaitingControls()) windows_[i]->MakeWaitingControls();
  }
}

void Win32Host::SignalIdle() {
  if (idleEvent_) return;
  idleEvent_.Reset(
      CreateEventW(nullptr, TRUE, FALSE, IdleEventName(GetCurrentProcessId()).c_str()));
  if (idleEvent_) SetEvent(idleEvent_.Get());
}

int Win32Host::Run() {
  const InProgress::Scope running = running_.Enter();
  if (windows_.empty()) PostQuitMessage(0);
  // What the start left in the queue runs first, the first paint among it (WM_PAINT comes when
  // nothing else is waiting): idle means the window is on the screen and nothing is pending.
  DrainQueue();
  SignalIdle();
  MSG message{};
  int result = 0;
  for (;;) {
    if (HasWaitingControls() && !PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      MakeWaitingControls();
      continue;
    }
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      result = got == 0 ? static_cast<int>(message.wParam) : 1;
      break;
    }
    Deliver(message);
  }
  return result;
}

}  // namespace ksv::ui::win32
