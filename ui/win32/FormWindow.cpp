#include "ui/win32/FormWindow.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/MenuBar.h"
#include "ui/win32/NativeKinds.h"
#include "ui/win32/NativeStyles.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

}  // namespace

FormWindow::FormWindow(Win32Host& host, Form& form)
    : host_(host), form_(&form), drawn_(host.Fonts(), colours_) {
  natives_.reserve(form.Controls().size());
  for (size_t i = 0; i < form.Controls().size(); ++i) {
    Control& control = *form.Controls()[i];
    indexOf_.emplace(&control, i);
    natives_.push_back(MakeNativeControl(control));
  }
  drawn_.SetListener([this](const DrawnLayer::Item& item, DrawnLayer::ItemChange change) {
    NotifyDrawnChange(item, change);
  });
  drawn_.SetWindowFinder([this](const Control& control) -> HWND {
    const std::optional<size_t> index = IndexOf(control);
    return index && natives_[*index] ? natives_[*index]->Hwnd() : nullptr;
  });
}

FormWindow::~FormWindow() {
  if (!hwnd_) return;
  // From here on the window's messages go to DefWindowProc.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  for (const auto& native : natives_) {
    if (native) native->Release();
  }
  UnnameWindow(hwnd_);
  drawn_.Close();  // before the window that owns the tooltips
  DestroyWindow(hwnd_);
}

void FormWindow::MessagesEnded(FormWindow* self) noexcept {
  if (!self->form_) {
    self->host_.Reap(self);
    return;
  }
  self->drawn_.InvalidateSaved();
}

void FormWindow::ReportStrayException() noexcept {
  OutputDebugStringW(L"Kestrova: an exception reached a window procedure and was dropped\n");
}

bool FormWindow::Create(HWND owner) {
  const WindowStyles styles = FormStyles(form_->Spec());
  const int dpi = SystemDpi();
  const InProgress::Scope placing = placing_.Enter();
  const InProgress::Scope quiet = quiet_.Enter();
  // Made with its menu bar and at its final size, so that neither changes its frame again.
  HMENU bar = BuildMenuBar(*form_, [this](const Control& c) { return CommandId(*IndexOf(c)); });
  SIZE size{TwipsToPixels(form_->Width(), dpi), TwipsToPixels(form_->Height(), dpi)};
  if (form_->Spec().sizeIsClientArea) {
    size = OuterSize(size, styles.style, styles.exStyle, bar != nullptr, dpi);
  }
  // WM_NCCREATE sets hwnd_.
  if (!CreateWindowExW(styles.exStyle, kClassName, ToUtf16(form_->Caption()).c_str(), styles.style,
                       TwipsToPixels(form_->Left(), dpi), TwipsToPixels(form_->Top(), dpi), size.cx,
                       size.cy, owner, bar, GetModuleHandleW(nullptr), this)) {
    if (bar) DestroyMenu(bar);
    return false;
  }
  form_->HostScaled(WindowDpi(hwnd_));
  name_ = NameWindow(hwnd_, form_->Name());
  colours_.Open(form_->Spec());
  FitClientArea();
  FitWorkArea();
  drawn_.OpenTheme(Dpi());
  PlanControls();
  return true;
}

void FormWindow::Detach() {
  form_ = nullptr;
  ShowWindow(hwnd_, SW_HIDE);
}

void FormWindow::SyncForm(bool activate) {
  Dispatch(this, [&] {
    if (!form_) return;
    const InProgress::Scope placing = placing_.Enter();
    if (ksv::win32::WindowText(hwnd_) != form_->Caption()) {
      SetWindowTextW(hwnd_, ToUtf16(form_->Caption()).c_str());
    }
    if (!IsIconic(hwnd_)) {
      RECT now{};
      GetWindowRect(hwnd_, &now);
      const int left = Px(form_->Left());
      const int top = Px(form_->Top());
      // Before the first show the model holds the designed inside, not an outer size.
      const int width = Px(form_->Width());
      const int height = Px(form_->Height());
      const bool resize = sizeReported_ && !IsZoomed(hwnd_) &&
                          (now.right - now.left != width || now.bottom - now.top != height);
      if (now.left != left || now.top != top || resize) {
        SetWindowPos(hwnd_, nullptr, left, top, width, height,
                     (resize ? 0 : SWP_NOSIZE) | SWP_NOZORDER | SWP_NOACTIVATE);
      }
      if (resize) ReportOuterSize();
    }
    const bool shown = IsWindowVisible(hwnd_) != FALSE;
    if (!form_->Visible()) {
      if (shown) ShowWindow(hwnd_, SW_HIDE);
      return;
    }
    int command = -1;
    switch (form_->State()) {
      case WindowState::kMinimized:
        if (!IsIconic(hwnd_)) command = activate ? SW_SHOWMINIMIZED : SW_SHOWMINNOACTIVE;
        break;
      case WindowState::kMaximized:
        if (!IsZoomed(hwnd_)) command = SW_SHOWMAXIMIZED;
        break;
      case WindowState::kNormal:
        if (IsIconic(hwnd_) || IsZoomed(hwnd_)) {
          command = SW_RESTORE;
        } else if (!shown) {
          command = activate ? SW_SHOW : SW_SHOWNOACTIVATE;
        }
        break;
    }
    if (command < 0) return;
    // What shows is made before the window first paints; the rest waits for the idle time.
    if (HasWaitingControls()) MakeShowingControls();
    drawn_.LineUpLabels(Dpi());
    ShowWindow(hwnd_, command);
    // Resize runs when the window first shows, with the outer size it has on this system, and
    // whenever the program restores or maximizes it (placing_ kept WM_SIZE quiet meanwhile).
    // A minimized window reports nothing: its layout waits for the restore.
    if (!form_ || IsIconic(hwnd_)) return;
    const bool firstShow = !shown && !sizeReported_;
    if (firstShow || command == SW_RESTORE || command == SW_SHOWMAXIMIZED) {
      sizeReported_ = true;
      ReportOuterSize();
    }
  });
}

void FormWindow::FitClientArea() {
  // A fixed form's design size is the size of its inside: the layout tables fill it to within
  // a margin, and a frame as thick as Windows 10 draws it would hide their bottom rows. So the
  // frame, caption and menu bar come on top of it; the model learns the outer size when the
  // window first shows (ReportOuterSize). The window was made to that size as the system
  // computes it; what this system really draws (a menu bar on two lines, another DPI) decides.
  if (!form_->Spec().sizeIsClientArea) return;
  const int width = Px(form_->Width());
  const int height = Px(form_->Height());
  RECT outer{};
  RECT inner{};
  GetWindowRect(hwnd_, &outer);
  GetClientRect(hwnd_, &inner);
  if (inner.right == width && inner.bottom == height) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, width + (outer.right - outer.left) - inner.right,
               height + (outer.bottom - outer.top) - inner.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A sizable window larger than the work area of its monitor (a high DPI on a small screen)
// opens at the largest size that fits, but never below its least; its form then places it
// inside (CenterForm).
void FormWindow::FitWorkArea() {
  if (form_->Spec().border != BorderStyle::kSizable) return;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const RECT& work = monitor.rcWork;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  MINMAXINFO least{};
  OnMinMaxQuery(least);
  const LONG width = std::max(std::min(outer.right - outer.left, work.right - work.left),
                              least.ptMinTrackSize.x);
  const LONG height = std::max(std::min(outer.bottom - outer.top, work.bottom - work.top),
                               least.ptMinTrackSize.y);
  if (width == outer.right - outer.left && height == outer.bottom - outer.top) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::ReportOuterSize() {
  RECT outer{};
  RECT inner{};
  GetWindowRect(hwnd_, &outer);
  GetClientRect(hwnd_, &inner);
  form_->HostResized({PixelsToTwips(outer.right - outer.left, Dpi()),
                      PixelsToTwips(outer.bottom - outer.top, Dpi())},
                     {inner.right, inner.bottom}, Dpi());
}

void FormWindow::Focus(const Control& control) {
  Dispatch(this, [&] {
    if (!form_ || !form_->Visible() || !control.Showing()) return;
    const std::optional<size_t> index = IndexOf(control);
    NativeControl* native = index ? natives_[*index].get() : nullptr;
    if (!native || !native->TakesFocus()) return;
    MakeControl(*index);
    if (!native->Hwnd()) return;
    // Activating the window on the way must not give the focus to another control first.
    requestedFocus_ = native->Hwnd();
    {
      const InProgress::Scope focusOnly = focusOnly_.Enter();
      ::SetFocus(requestedFocus_);
    }
    requestedFocus_ = nullptr;
  });
}

void FormWindow::RestoreFocus() {
  HWND target = requestedFocus_;
  if (!target && savedFocus_ && IsChild(hwnd_, savedFocus_) && IsWindowVisible(savedFocus_)) {
    target = savedFocus_;
  }
  if (!target) target = FirstTabStop();
  // A window without a tab stop (the installer's progress) takes the focus itself: the focus
  // is never nowhere, and a reader hears which window the user is in.
  if (!target) target = hwnd_;
  const InProgress::Scope focusOnly = focusOnly_.Enter();
  ::SetFocus(target);
}

HWND FormWindow::FirstTabStop() const {
  for (const auto& native : natives_) {
    HWND hwnd = native ? native->Hwnd() : nullptr;
    if (!hwnd) continue;
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE);
    if ((style & (WS_TABSTOP | WS_VISIBLE)) == (WS_TABSTOP | WS_VISIBLE) &&
        !(style & WS_DISABLED)) {
      return hwnd;
    }
  }
  return nullptr;
}

HFONT FormWindow::FontOf(const Control& control) const {
  return drawn_.FontOf(control, Dpi());
}

int FormWindow::Px(int twips) const {
  return TwipsToPixels(twips, Dpi());
}

}  // namespace ksv::ui::win32
