// The window procedure of the form windows, one small function per message.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/HighContrast.h"
#include "ui/win32/NativeStyles.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32 {

FormWindow* FormWindow::Of(HWND form) noexcept {
  return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(form, GWLP_USERDATA));
}

LRESULT CALLBACK FormWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam,
                                        LPARAM lParam) noexcept {
  FormWindow* self = nullptr;
  if (message == WM_NCCREATE) {
    self = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  } else {
    self = Of(hwnd);
  }
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  Dispatch(self, [&] { result = self->Handle(message, wParam, lParam); });
  return result;
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!form_) {
    // Detached and waiting to be destroyed: nothing reaches the model, and nothing closes it.
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  if (const std::optional<LRESULT> answer = AnswerAutomation(message, wParam, lParam)) {
    return *answer;
  }
  switch (message) {
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND:
      if (OnEraseBackground(reinterpret_cast<HDC>(wParam))) return TRUE;
      break;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_SETTINGCHANGE:
      if (wParam == SPI_SETHIGHCONTRAST) OnColoursChanged();
      break;
    case WM_SYSCOLORCHANGE:
      OnColoursChanged();
      break;
    case WM_THEMECHANGED:
      drawn_.OpenTheme(Dpi());
      InvalidateRect(hwnd_, nullptr, TRUE);
      break;
    case WM_GETOBJECT:
      // A reader asks: the labels and frames that the form draws are its children.
      if (static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT) {
        if (const LRESULT object = OnFormObjectQuery(wParam)) return object;
      }
      break;
    case WM_PRINTCLIENT:
      OnPrintClient(reinterpret_cast<HDC>(wParam), lParam);
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_SETFOCUS:
      RestoreFocus();
      return 0;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case WM_MOVE:
      OnMove();
      return 0;
    case WM_DPICHANGED:
      OnDpiChanged(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:
      form_->HostClosed();
      return 0;
    case DM_GETDEFID:
      return OnDefaultButtonQuery();
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
      return OnOwnerMessage(message, wParam, lParam).value_or(FALSE);
    case WM_CHARTOITEM:
      return OnOwnerMessage(message, wParam, lParam).value_or(-1);
    case WM_VKEYTOITEM:
      return -1;  // every key does what it does in a plain list box
    case WM_SETCURSOR:
      if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
      break;
    case WM_GETMINMAXINFO:
      if (OnMinMaxQuery(*reinterpret_cast<MINMAXINFO*>(lParam))) return 0;
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

void FormWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  HWND from = reinterpret_cast<HWND>(lParam);
  if (!from) {
    // The dialog manager sends IDCANCEL for Esc, and IDOK for Enter when DM_GETDEFID named no
    // button; menus send their items' ids.
    if (id == IDCANCEL) {
      OnCancelKey();
    } else if (code == 0) {
      OnMenuChosen(id);
    }
    return;
  }
  NativeControl* native = NativeOfId(id);
  if (native && native->Hwnd() == from) {
    native->OnCommand(code, Context());
    ShowCutTextOnDefaultButton(*native, code);
  }
  // The children that take the focus report it here (BN_SETFOCUS, EN_SETFOCUS...).
  ShowDefaultRing();
}

// A user who tabs to the default button finds there, whole, what its press wrote where the
// form had to cut it, as the pointer finds it over the label.
void FormWindow::ShowCutTextOnDefaultButton(const NativeControl& native, int code) {
  if (!native.IsPushButton() || !native.Model().Spec().isDefault) return;
  if (code == BN_SETFOCUS && host_.KeyInProgress()) drawn_.ShowCutText();
  if (code == BN_KILLFOCUS) drawn_.HideCutText();
}

// The owner-drawn list's messages, for the list they name: WM_MEASUREITEM comes while the list
// is being made, before its window is known, so it goes by the id alone.
std::optional<LRESULT> FormWindow::OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  NativeControl* native = nullptr;
  if (message == WM_MEASUREITEM) {
    const auto& item = *reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
    native = NativeOfId(static_cast<int>(item.CtlID));
  } else if (message == WM_DRAWITEM) {
    native = NativeOf(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem);
  } else {
    native = NativeOf(reinterpret_cast<HWND>(lParam));
  }
  if (!native) return std::nullopt;
  return native->OnOwnerMessage(message, wParam, lParam);
}

void FormWindow::OnColoursChanged() {
  ForgetHighContrast();
  drawn_.OpenTheme(Dpi());
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void FormWindow::OnMenuChosen(int id) {
  const std::optional<size_t> index = IndexOfId(id);
  if (!index) return;
  Control& control = ControlAt(*index);
  if (control.Kind() == ControlKind::kMenu && control.Showing()) control.UserClick();
}

void FormWindow::OnCancelKey() {
  for (size_t i = 0; i < natives_.size(); ++i) {
    Control& control = ControlAt(i);
    if (control.Spec().isCancel && control.Showing()) {
      control.UserClick();
      return;
    }
  }
}

LRESULT FormWindow::OnDefaultButtonQuery() const {
  // Enter presses the button that has the focus, as in a dialog box; else the default one.
  HWND focus = GetFocus();
  const NativeControl* focused = NativeOf(focus);
  if (focused && focused->IsPushButton()) {
    return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
  }
  for (size_t i = 0; i < natives_.size(); ++i) {
    const Control& control = ControlAt(i);
    if (control.Spec().isDefault && control.Showing() && natives_[i] && natives_[i]->Hwnd()) {
      return MAKELRESULT(CommandId(i), DC_HASDEFID);
    }
  }
  return 0;
}

LRESULT FormWindow::OnCtlColorStatic(HDC dc, HWND child) {
  const LRESULT standard = DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(child));
  const NativeControl* native = NativeOf(child);
  return native ? native->OnColour(dc, colours_) : standard;
}

bool FormWindow::OnEraseBackground(HDC dc) {
  RECT inner{};
  GetClientRect(hwnd_, &inner);
  return colours_.FillBackground(dc, inner);
}

void FormWindow::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  if (!dc) return;
  drawn_.Paint(dc, paint.rcPaint, Dpi());
  EndPaint(hwnd_, &paint);
}

void FormWindow::OnPrintClient(HDC dc, LPARAM what) {
  if (what & PRF_ERASEBKGND) SendMessageW(hwnd_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  // Every themed button asks for the form's picture behind it as it paints, through a DC cut
  // down to its own rectangle: draw only what falls inside, not every label of the form.
  RECT area{};
  if (GetClipBox(dc, &area) == ERROR) GetClientRect(hwnd_, &area);
  drawn_.Paint(dc, area, Dpi());
}

void FormWindow::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (focus && IsChild(hwnd_, focus)) savedFocus_ = focus;
    return;
  }
  if (HIWORD(wParam) == 0) RestoreFocus();  // not while minimized
}

void FormWindow::OnSize(WPARAM kind) {
  if (placing_.Active() || kind == SIZE_MINIMIZED || !IsWindowVisible(hwnd_)) return;
  ReportOuterSize();
}

void FormWindow::OnMove() {
  if (placing_.Active() || IsIconic(hwnd_) || !IsWindowVisible(hwnd_)) return;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  form_->HostMoved(PixelsToTwips(outer.left, Dpi()), PixelsToTwips(outer.top, Dpi()));
}

void FormWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  {
    const InProgress::Scope placing = placing_.Enter();
    form_->HostScaled(dpi);
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyFonts();
    for (size_t i = 0; i < natives_.size(); ++i) Place(i);
    drawn_.OpenTheme(Dpi());
    RefreshAllDrawn();
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  // The model learns the new DPI with the new size, and its Resize lays the window out again.
  if (sizeReported_ && IsWindowVisible(hwnd_)) ReportOuterSize();
  // The user moved the window onto another monitor: its place in twips is now another.
  if (form_) OnMove();
}

bool FormWindow::OnMinMaxQuery(MINMAXINFO& info) const {
  const auto& least = form_->Spec().minimumSize;
  if (!least) return false;
  SIZE size{Px(least->width), Px(least->height)};
  if (form_->Spec().minimumIsClientArea) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_EXSTYLE));
    size = OuterSize(size, style, exStyle, GetMenu(hwnd_) != nullptr, Dpi());
  }
  info.ptMinTrackSize = {size.cx, size.cy};
  return true;
}

bool FormWindow::OnSetCursor(HWND under, int hitTest) const {
  const NativeControl* native = hitTest == HTCLIENT ? NativeOf(under) : nullptr;
  return native && native->OnSetCursor();
}

}  // namespace ksv::ui::win32
