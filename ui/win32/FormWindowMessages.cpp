// The window procedure of the form windows, one small function per message.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <oleacc.h>

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeState.h"
#include "ui/win32/NativeStyles.h"
#include "ui/win32/OwnerDrawnList.h"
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

namespace {

// A multi-line box wants every key, Enter, Esc and Tab included; one that cannot be edited has
// no use for them, so there they press the form's default and cancel buttons, and Tab leaves.
LRESULT ReadOnlyDialogCode(HWND box, LRESULT code, LPARAM lParam) {
  const LONG_PTR style = GetWindowLongPtrW(box, GWL_STYLE);
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if ((style & (ES_MULTILINE | ES_READONLY)) != (ES_MULTILINE | ES_READONLY) || !message ||
      message->message != WM_KEYDOWN ||
      (message->wParam != VK_RETURN && message->wParam != VK_ESCAPE && message->wParam != VK_TAB)) {
    return code;
  }
  return code & ~(DLGC_WANTALLKEYS | DLGC_WANTMESSAGE);
}

}  // namespace

// Text boxes run their Click when a mouse click in them ends.
LRESULT CALLBACK FormWindow::BoxProc(HWND hwnd, UINT message, WPARAM wParam,
                                     LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  if (const LRESULT named = AnswerObjectQuery(self, hwnd, message, wParam, lParam)) return named;
  const LRESULT result = self->CallClassProc(hwnd, message, wParam, lParam);
  if (message == WM_GETDLGCODE) return ReadOnlyDialogCode(hwnd, result, lParam);
  if (message == WM_LBUTTONUP) Dispatch(self, [&] { self->OnBoxClicked(hwnd); });
  return result;
}

// A list box answers the driver's "KsvListText"; the rest is the list box's own.
LRESULT CALLBACK FormWindow::ListProc(HWND hwnd, UINT message, WPARAM wParam,
                                      LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  if (const LRESULT named = AnswerObjectQuery(self, hwnd, message, wParam, lParam)) return named;
  if (message != ListTextMessage()) return self->CallClassProc(hwnd, message, wParam, lParam);
  LRESULT result = 0;
  Dispatch(self,
           [&] { result = self->OnListTextQuery(hwnd, wParam, reinterpret_cast<HWND>(lParam)); });
  return result;
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!form_) {
    // Detached and waiting to be destroyed: nothing reaches the model, and nothing closes it.
    if (message == WM_CLOSE) return 0;
    return DefWindowProcW(hwnd_, message, wParam, lParam);
  }
  if (message == MenuCommandMessage()) return OnMenuCommandQuery(wParam);
  if (message == MenuCaptionMessage()) {
    return OnMenuCaptionQuery(wParam, reinterpret_cast<HWND>(lParam));
  }
  if (message == ControlQueryMessage())
    return OnControlQuery(wParam, reinterpret_cast<HWND>(lParam));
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
      OpenTheme();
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
      return OnMeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
    case WM_DRAWITEM:
      return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CHARTOITEM:
      return OnCharToItem(static_cast<wchar_t>(LOWORD(wParam)), HIWORD(wParam),
                          reinterpret_cast<HWND>(lParam));
    case WM_VKEYTOITEM:
      return -1;  // every key does what it does in a plain list box
    case WM_SETCURSOR:
      if (OnSetCursor(reinterpret_cast<HWND>(wParam), LOWORD(lParam))) return TRUE;
      break;
    case WM_GETMINMAXINFO:
      if (const auto& least = form_->Spec().minimumSize) {
        auto& info = *reinterpret_cast<MINMAXINFO*>(lParam);
        info.ptMinTrackSize = {Px(least->width), Px(least->height)};
        return 0;
      }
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
  const std::optional<size_t> index = IndexOfId(id);
  if (!index || natives_[*index].hwnd != from) return;
  OnControlNotification(ControlAt(*index), code, from);
}

void FormWindow::OnControlNotification(Control& control, int code, HWND from) {
  switch (control.Kind()) {
    case ControlKind::kCommandButton:
      // With BS_NOTIFY the second click of a double click comes as BN_DOUBLECLICKED.
      if (code == BN_CLICKED || code == BN_DOUBLECLICKED) control.UserClick();
      if (code == BN_SETFOCUS) control.HostGotFocus();
      break;
    case ControlKind::kOptionButton:
      // The arrow keys choose the option button they move to. Some systems report that focus
      // as BN_CLICKED, some do not; so it is chosen at BN_SETFOCUS, and no focus that the
      // program or the window's activation gives counts as a click.
      if (code == BN_CLICKED && !focusOnly_ && !host_.ArrowKeyInProgress()) control.UserClick();
      if (code == BN_SETFOCUS) {
        control.HostGotFocus();
        if (host_.ArrowKeyInProgress() && !control.Value()) control.UserClick();
      }
      break;
    case ControlKind::kTextBox:
      if (code == EN_CHANGE && !quiet_) control.UserEditedText(ksv::win32::WindowText(from));
      if (code == EN_SETFOCUS) control.HostGotFocus();
      break;
    case ControlKind::kComboBox:
    case ControlKind::kListBox: {
      const bool combo = control.Kind() == ControlKind::kComboBox;
      if (code == (combo ? CBN_SELCHANGE : LBN_SELCHANGE) && !quiet_) {
        control.UserChoseEntry(ChosenIndex(from, control));
      }
      if (combo && code == CBN_EDITCHANGE && !quiet_) {
        control.UserEditedText(ksv::win32::WindowText(from));
      }
      if (code == (combo ? CBN_SETFOCUS : LBN_SETFOCUS)) control.HostGotFocus();
      break;
    }
    case ControlKind::kLabel:
      // Only a link (SS_NOTIFY) sends it; the second click of a double click does not.
      if (code == STN_CLICKED) control.UserClick();
      break;
    case ControlKind::kFrame:
    case ControlKind::kPicture:
    case ControlKind::kMenu:
    case ControlKind::kSeparator:
      break;
  }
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
  const std::optional<size_t> focused = focus ? IndexOfId(GetDlgCtrlID(focus)) : std::nullopt;
  if (focused && natives_[*focused].hwnd == focus &&
      ControlAt(*focused).Kind() == ControlKind::kCommandButton) {
    return MAKELRESULT(CommandId(*focused), DC_HASDEFID);
  }
  for (size_t i = 0; i < natives_.size(); ++i) {
    const Control& control = ControlAt(i);
    if (control.Spec().isDefault && control.Showing() && natives_[i].hwnd) {
      return MAKELRESULT(CommandId(i), DC_HASDEFID);
    }
  }
  return 0;
}

LRESULT FormWindow::OnMenuCommandQuery(WPARAM atom) const {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  // A hidden item is not on the menu bar: nothing can choose it.
  if (!control || control->Kind() != ControlKind::kMenu || !control->Showing()) return 0;
  return CommandId(*IndexOf(*control));
}

LRESULT FormWindow::OnMenuCaptionQuery(WPARAM atom, HWND replyTo) const {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  if (!control || !IsMenuKind(control->Kind())) return 0;
  if (!SendTextReply(replyTo, hwnd_, control->Text())) return 0;
  return kMenuItemExists | (control->Showing() ? kMenuItemShown : 0);
}

LRESULT FormWindow::OnControlQuery(WPARAM atom, HWND replyTo) {
  const Control* control = form_->Find(GlobalAtomText(static_cast<ATOM>(atom)));
  if (!control || IsMenuKind(control->Kind())) return 0;
  // The asker looks for the window next: it must be there.
  for (size_t i : makeOrder_) MakeControl(i);
  const bool shown = control->Showing() && IsWindowVisible(hwnd_);
  const LRESULT found = kControlExists | (shown ? kControlShown : 0);
  if (natives_[*IndexOf(*control)].hwnd) return found | kControlHasWindow;
  return SendTextReply(replyTo, hwnd_, control->Text()) ? found : 0;
}

LRESULT FormWindow::OnListTextQuery(HWND list, WPARAM index, HWND replyTo) const {
  const Control* control = form_ ? ControlOf(list) : nullptr;
  if (!control || index >= control->Entries().size()) return 0;
  return SendTextReply(replyTo, list, control->Entries()[index]) ? 1 : 0;
}

LRESULT FormWindow::OnMeasureItem(MEASUREITEMSTRUCT& item) {
  // It comes while the list box is being made, before its window is known by its id.
  const std::optional<size_t> index = IndexOfId(static_cast<int>(item.CtlID));
  if (item.CtlType != ODT_LISTBOX || !index) return FALSE;
  item.itemHeight =
      static_cast<UINT>(ListItemHeight(host_.Fonts().Get(ControlAt(*index).Spec().font, dpi_)));
  return TRUE;
}

LRESULT FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  const Control* control = item.CtlType == ODT_LISTBOX ? ControlOf(item.hwndItem) : nullptr;
  if (!control) return FALSE;
  DrawListItem(item, control->Entries());
  return TRUE;
}

LRESULT FormWindow::OnCharToItem(wchar_t typed, int caret, HWND list) const {
  const Control* control = ControlOf(list);
  if (!control) return -1;
  return EntryByInitial(control->Entries(), typed, caret);
}

LRESULT FormWindow::OnCtlColorStatic(HDC dc, HWND child) {
  const LRESULT standard = DefWindowProcW(hwnd_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                          reinterpret_cast<LPARAM>(child));
  const std::optional<size_t> index = IndexOfId(GetDlgCtrlID(child));
  if (!index || natives_[*index].hwnd != child) return standard;
  const Control& control = ControlAt(*index);
  if (control.IsBox()) {
    // A read-only box keeps the white of a box rather than the grey of a caption.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  // A link lies on the form's own colour, where it has one, in its own colour.
  const CaptionColours colours = ColoursOf(control);
  SetTextColor(dc, colours.text);
  SetBkColor(dc, colours.back);
  return reinterpret_cast<LRESULT>(colours.brush);
}

bool FormWindow::OnEraseBackground(HDC dc) {
  if (!background_ || !OwnColours()) return false;
  RECT inner{};
  GetClientRect(hwnd_, &inner);
  FillRect(dc, &inner, background_.Get());
  return true;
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
  if (placing_ || kind == SIZE_MINIMIZED || !IsWindowVisible(hwnd_)) return;
  ReportOuterSize();
}

void FormWindow::OnMove() {
  if (placing_ || IsIconic(hwnd_) || !IsWindowVisible(hwnd_)) return;
  RECT outer{};
  GetWindowRect(hwnd_, &outer);
  form_->HostMoved(PixelsToTwips(outer.left, dpi_), PixelsToTwips(outer.top, dpi_));
}

void FormWindow::OnDpiChanged(int dpi, const RECT& suggested) {
  {
    Guard placing(placing_);
    dpi_ = dpi > 0 ? dpi : 96;
    SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    ApplyFonts();
    for (size_t i = 0; i < natives_.size(); ++i) Place(i);
    OpenTheme();
    RefreshAllDrawn();
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  // The model learns the new DPI with the new size, and its Resize lays the window out again.
  if (sizeReported_ && IsWindowVisible(hwnd_)) ReportOuterSize();
  // The user moved the window onto another monitor: its place in twips is now another.
  if (form_) OnMove();
}

bool FormWindow::OnSetCursor(HWND under, int hitTest) const {
  // A child passes WM_SETCURSOR to its parent first: the form chooses the link's pointer.
  const Control* control = hitTest == HTCLIENT ? ControlOf(under) : nullptr;
  if (!control || !control->Spec().handCursor) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

void FormWindow::OnBoxClicked(HWND box) {
  if (!form_) return;
  const std::optional<size_t> index = IndexOfId(GetDlgCtrlID(box));
  if (index && natives_[*index].hwnd == box) ControlAt(*index).UserClick();
}

}  // namespace ksv::ui::win32
