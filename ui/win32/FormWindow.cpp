#include "ui/win32/FormWindow.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <algorithm>
#include <string>

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/MenuBar.h"
#include "ui/win32/NativeState.h"
#include "ui/win32/NativeStyles.h"
#include "ui/win32/OwnerDrawnList.h"
#include "ui/win32/PictureWindow.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

int Depth(const Control& control) {
  int depth = 0;
  for (const Control* c = control.Parent(); c; c = c->Parent()) ++depth;
  return depth;
}

bool IsWithin(const Control& control, const Control& container) {
  for (const Control* c = &control; c; c = c->Parent()) {
    if (c == &container) return true;
  }
  return false;
}

// Without erasing the form at once: under Wine that erase, behind each control hidden, costs
// round trips to the display, and the next paint erases the whole area once. A control that
// holds the focus goes through ShowWindow, which moves the focus off it.
void ShowChild(HWND hwnd, bool shown) {
  if (!shown) {
    // Asked only here: under Wine each GetFocus is a round trip to the server.
    HWND focus = GetFocus();
    if (focus && (focus == hwnd || IsChild(hwnd, focus))) {
      ShowWindow(hwnd, SW_HIDE);
      return;
    }
  }
  SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_NOACTIVATE |
                   SWP_DEFERERASE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

bool CanTakeFocus(ControlKind kind) {
  return kind != ControlKind::kLabel && kind != ControlKind::kFrame && !IsMenuKind(kind);
}

}  // namespace

FormWindow::FormWindow(Win32Host& host, Form& form) : host_(host), form_(&form) {
  natives_.resize(form.Controls().size());
  for (size_t i = 0; i < form.Controls().size(); ++i) indexOf_.emplace(form.Controls()[i].get(), i);
}

FormWindow::~FormWindow() {
  if (!hwnd_) return;
  // From here on the window's messages go to DefWindowProc.
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
  for (Native& native : natives_) {
    if (!native.hwnd) continue;
    UnnameWindow(native.hwnd);
    Unsubclass(native);
  }
  UnnameWindow(hwnd_);
  tips_ = LabelTips();  // before the window that owns it, while its handle is still its own
  DestroyWindow(hwnd_);
}

void FormWindow::Leave(FormWindow* self) noexcept {
  if (--self->depth_ > 0) return;
  if (!self->form_) {
    self->host_.Reap(self);
    return;
  }
  self->InvalidateSaved();
}

void FormWindow::ReportStrayException() noexcept {
  OutputDebugStringW(L"Kestrova: an exception reached a window procedure and was dropped\n");
}

bool FormWindow::Create(HWND owner) {
  const WindowStyles styles = FormStyles(form_->Spec());
  const int dpi = SystemDpi();
  Guard placing(placing_);
  Guard quiet(quiet_);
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
  dpi_ = WindowDpi(hwnd_);
  name_ = NameWindow(hwnd_, form_->Name());
  if (const auto& color = form_->Spec().backColor) {
    background_.Reset(CreateSolidBrush(RGB(color->red, color->green, color->blue)));
  }
  FitClientArea();
  OpenTheme();
  PlanControls();
  return true;
}

void FormWindow::Detach() {
  form_ = nullptr;
  ShowWindow(hwnd_, SW_HIDE);
}

void FormWindow::PlanControls() {
  // Children made later lie lower in the z-order. So the tab order is the model's order, and
  // the form draws its frames, outermost first, and its labels beneath every child.
  std::vector<size_t> labels;
  for (size_t i = 0; i < natives_.size(); ++i) {
    const Control& control = ControlAt(i);
    if (IsMenuKind(control.Kind())) continue;
    if (!IsDrawn(control.Spec())) {
      makeOrder_.push_back(i);
    } else {
      (control.Kind() == ControlKind::kFrame ? drawOrder_ : labels).push_back(i);
    }
  }
  std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                   [&](size_t a, size_t b) { return Depth(ControlAt(a)) < Depth(ControlAt(b)); });
  drawOrder_.insert(drawOrder_.end(), labels.begin(), labels.end());
  rank_.assign(natives_.size(), kNoRank);
  for (size_t r = 0; r < makeOrder_.size(); ++r) rank_[makeOrder_[r]] = r;
  RefreshAllDrawn();
}

void FormWindow::MakeShowingControls() {
  for (size_t i : makeOrder_) {
    if (ControlAt(i).Showing()) MakeControl(i);
  }
}

void FormWindow::MakeWaitingControls() {
  Dispatch(this, [&] {
    if (!form_) return;
    for (size_t i : makeOrder_) MakeControl(i);
  });
}

void FormWindow::MakeControl(size_t index) {
  if (natives_[index].hwnd || rank_[index] == kNoRank) return;
  Guard quiet(quiet_);
  CreateControl(index);
  HWND hwnd = natives_[index].hwnd;
  if (!hwnd) return;
  ++made_;
  // Made at the bottom of the z-order: it goes up to just below the one planned before it,
  // when one planned after it lies there already.
  const size_t rank = rank_[index];
  bool laterMade = false;
  for (size_t r = rank + 1; r < makeOrder_.size() && !laterMade; ++r) {
    laterMade = natives_[makeOrder_[r]].hwnd != nullptr;
  }
  if (!laterMade) return;
  HWND above = HWND_TOP;
  for (size_t r = rank; r-- > 0;) {
    if (HWND before = natives_[makeOrder_[r]].hwnd) {
      above = before;
      break;
    }
  }
  SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool FormWindow::StartsGroup(size_t index) const {
  const Control& control = ControlAt(index);
  if (control.Kind() != ControlKind::kOptionButton) return true;
  // An option button right after another of the same container continues its group; a label
  // between them, drawn or not, ends it.
  for (size_t i = index; i-- > 0;) {
    const Control& previous = ControlAt(i);
    if (IsMenuKind(previous.Kind()) || previous.Kind() == ControlKind::kFrame) continue;
    return previous.Kind() != ControlKind::kOptionButton || previous.Parent() != control.Parent();
  }
  return true;
}

void FormWindow::CreateControl(size_t index) {
  const Control& control = ControlAt(index);
  const WindowStyles styles = ControlStyles(control.Spec(), StartsGroup(index));
  const DWORD style =
      styles.style | WS_CHILD | WS_CLIPSIBLINGS | (control.Showing() ? WS_VISIBLE : 0);
  const RECT bounds = PixelBounds(control);
  HWND hwnd = CreateWindowExW(styles.exStyle, styles.className, ToUtf16(control.Text()).c_str(),
                              style, bounds.left, bounds.top, bounds.right - bounds.left,
                              bounds.bottom - bounds.top, hwnd_,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(CommandId(index))),
                              GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) return;
  Native& native = natives_[index];
  native.hwnd = hwnd;
  native.name = NameWindow(hwnd, control.Name());
  SendMessageW(hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(host_.Fonts().Get(control.Spec().font, dpi_)), FALSE);

  ApplyEntries(hwnd, control, native.entries);  // with the chosen entry and a combo's text
  FitListWidth(index);
  if (control.Kind() == ControlKind::kComboBox) Place(index);  // its list is measured in items
  // Checking only: an unchecked option button would lose the tab stop it opens its group with.
  if (control.Value()) ApplyValue(hwnd, control);
  // What the program selected before the box was made.
  if (control.SelStart() != 0 || control.SelLength() != 0) ApplySelection(hwnd, control);
  if (control.IsBox()) Subclass(index, BoxProc);
  if (control.Kind() == ControlKind::kListBox) Subclass(index, ListProc);
  if (control.Kind() == ControlKind::kComboBox) Subclass(index, ReadProc);
  if (control.Kind() == ControlKind::kLabel) Subclass(index, LinkProc);  // the only label made
  if (control.Kind() == ControlKind::kPicture) {
    AttachPicture(hwnd, control);
    Subclass(index, ReadProc);
  }
}

// By the window procedure itself, which finds the form through the box's parent:
// SetWindowSubclass keeps its chain in a window property, and under Wine reading one is a round
// trip to the server, three for every message that a box gets.
void FormWindow::Subclass(size_t index, WNDPROC proc) {
  Native& native = natives_[index];
  native.classProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(native.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

void FormWindow::Unsubclass(Native& native) {
  if (!native.classProc) return;
  SetWindowLongPtrW(native.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native.classProc));
  native.classProc = nullptr;
}

LRESULT FormWindow::CallClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const std::optional<size_t> index = IndexOfId(GetDlgCtrlID(hwnd));
  // Only a window that Subclass gave this form's procedure gets here.
  Native& native = natives_[*index];
  const WNDPROC proc = native.classProc;
  if (message == WM_NCDESTROY) Unsubclass(native);
  return CallWindowProcW(proc, hwnd, message, wParam, lParam);
}

int FormWindow::Px(int twips) const {
  return TwipsToPixels(twips, dpi_);
}

RECT FormWindow::PixelBounds(const Control& control) const {
  int left = 0;
  int top = 0;
  for (const Control* c = &control; c; c = c->Parent()) {
    left += c->Bounds().left;
    top += c->Bounds().top;
  }
  // Both edges from the absolute position, so that neighbours meet without rounding gaps.
  const Rect& own = control.Bounds();
  return {Px(left), Px(top), Px(left + own.width), Px(top + own.height)};
}

void FormWindow::Place(size_t index) {
  HWND hwnd = natives_[index].hwnd;
  if (!hwnd) return;
  const RECT bounds = PixelBounds(ControlAt(index));
  int height = bounds.bottom - bounds.top;
  if (ControlAt(index).Kind() == ControlKind::kComboBox) height += ComboListHeight(hwnd);
  SetWindowPos(hwnd, nullptr, bounds.left, bounds.top, bounds.right - bounds.left, height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormWindow::PlaceWithin(const Control& container) {
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (IsWithin(ControlAt(i), container)) Place(i);
  }
}

// Texts are measured in a memory DC: the window's own would ask Wine's server for its visible
// region, twice, every time.
void FormWindow::RefreshDrawnWithin(const Control& container) {
  UniqueDc dc;
  for (size_t i : drawOrder_) {
    if (!IsWithin(ControlAt(i), container)) continue;
    if (!dc) dc.Reset(CreateCompatibleDC(nullptr));
    RefreshDrawn(i, dc.Get());
  }
  if (!InMessage()) InvalidateSaved();
}

void FormWindow::RefreshAllDrawn() {
  const UniqueDc dc(CreateCompatibleDC(nullptr));
  for (size_t i : drawOrder_) RefreshDrawn(i, dc.Get());
  if (!InMessage()) InvalidateSaved();
}

void FormWindow::ApplyFonts() {
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (!natives_[i].hwnd) continue;
    HFONT font = host_.Fonts().Get(ControlAt(i).Spec().font, dpi_);
    SendMessageW(natives_[i].hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    // An owner-drawn list keeps the entry height it was made with: give it the new one.
    if (ControlAt(i).Kind() == ControlKind::kListBox) {
      SendMessageW(natives_[i].hwnd, LB_SETITEMHEIGHT, 0, ListItemHeight(font));
      natives_[i].listWidth.Forget();
      FitListWidth(i);
    }
  }
}

void FormWindow::FitListWidth(size_t index) {
  const Control& control = ControlAt(index);
  Native& native = natives_[index];
  if (control.Kind() != ControlKind::kListBox || !native.hwnd) return;
  const std::optional<int> extent = native.listWidth.Update(
      native.hwnd, host_.Fonts().Get(control.Spec().font, dpi_), control.Entries());
  if (extent) SendMessageW(native.hwnd, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(*extent), 0);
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

void FormWindow::ReportOuterSize() {
  RECT outer{};
  RECT inner{};
  GetWindowRect(hwnd_, &outer);
  GetClientRect(hwnd_, &inner);
  form_->HostResized({PixelsToTwips(outer.right - outer.left, dpi_),
                      PixelsToTwips(outer.bottom - outer.top, dpi_)},
                     {inner.right, inner.bottom}, dpi_);
}

void FormWindow::UpdateVisibility(const Control& changed) {
  // Only what it holds can change with it. One not made yet is made now when it comes to show.
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (!IsWithin(ControlAt(i), changed)) continue;
    const bool wanted = ControlAt(i).Showing();
    if (wanted && IsWindowVisible(hwnd_)) MakeControl(i);
    HWND hwnd = natives_[i].hwnd;
    if (!hwnd) continue;
    const bool shown = (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
    if (wanted != shown) ShowChild(hwnd, wanted);
  }
}

void FormWindow::RebuildMenu() {
  HMENU bar = BuildMenuBar(*form_, [this](const Control& c) { return CommandId(*IndexOf(c)); });
  HMENU old = GetMenu(hwnd_);
  if (!bar && !old) return;
  SetMenu(hwnd_, bar);
  if (old) DestroyMenu(old);
}

HWND FormWindow::FirstTabStop() const {
  for (const Native& native : natives_) {
    if (!native.hwnd) continue;
    const LONG_PTR style = GetWindowLongPtrW(native.hwnd, GWL_STYLE);
    if ((style & (WS_TABSTOP | WS_VISIBLE)) == (WS_TABSTOP | WS_VISIBLE) &&
        !(style & WS_DISABLED)) {
      return native.hwnd;
    }
  }
  return nullptr;
}

void FormWindow::RestoreFocus() {
  HWND target = requestedFocus_;
  if (!target && savedFocus_ && IsChild(hwnd_, savedFocus_) && IsWindowVisible(savedFocus_)) {
    target = savedFocus_;
  }
  if (!target) target = FirstTabStop();
  if (!target) return;
  const bool focusOnly = focusOnly_;
  focusOnly_ = true;
  ::SetFocus(target);
  focusOnly_ = focusOnly;
}

std::optional<size_t> FormWindow::IndexOf(const Control& control) const {
  auto it = indexOf_.find(&control);
  if (it == indexOf_.end()) return std::nullopt;
  return it->second;
}

const Control* FormWindow::ControlOf(HWND hwnd) const {
  const std::optional<size_t> index = hwnd ? IndexOfId(GetDlgCtrlID(hwnd)) : std::nullopt;
  if (!index || natives_[*index].hwnd != hwnd) return nullptr;
  return &ControlAt(*index);
}

std::optional<size_t> FormWindow::IndexOfId(int id) const {
  if (id < static_cast<int>(kFirstCommandId)) return std::nullopt;
  const size_t index = static_cast<size_t>(id) - kFirstCommandId;
  if (index >= natives_.size()) return std::nullopt;
  return index;
}

void FormWindow::SyncForm(bool activate) {
  Dispatch(this, [&] {
    if (!form_) return;
    Guard placing(placing_);
    if (ksv::win32::WindowText(hwnd_) != form_->Caption()) {
      SetWindowTextW(hwnd_, ToUtf16(form_->Caption()).c_str());
    }
    if (!IsIconic(hwnd_)) {
      RECT now{};
      GetWindowRect(hwnd_, &now);
      const int left = Px(form_->Left());
      const int top = Px(form_->Top());
      if (now.left != left || now.top != top) {
        SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      }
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

void FormWindow::SyncControl(const Control& control, Change change) {
  Dispatch(this, [&] {
    if (!form_) return;
    const std::optional<size_t> index = IndexOf(control);
    if (!index) return;
    if (IsMenuKind(control.Kind())) {
      if (change == Change::kText || change == Change::kVisible) RebuildMenu();
      return;
    }
    Guard quiet(quiet_);
    switch (change) {
      case Change::kVisible:
        // A frame hides what it holds, made or not, drawn or not.
        UpdateVisibility(control);
        RefreshDrawnWithin(control);
        return;
      case Change::kBounds:
        PlaceWithin(control);
        RefreshDrawnWithin(control);
        return;
      default:
        break;
    }
    if (IsDrawn(control.Spec())) {
      if (change == Change::kText) RefreshDrawnWithin(control);
      return;
    }
    // One not made yet takes the model's state when it is made.
    HWND hwnd = natives_[*index].hwnd;
    if (!hwnd) return;
    switch (change) {
      case Change::kText:
        ApplyText(hwnd, control);
        break;
      case Change::kVisible:
      case Change::kBounds:
        break;
      case Change::kValue:
        ApplyValue(hwnd, control);
        break;
      case Change::kEntries:
        ApplyEntries(hwnd, control, natives_[*index].entries);
        FitListWidth(*index);
        break;
      case Change::kListIndex:
        ApplyListIndex(hwnd, control);
        break;
      case Change::kSelection:
        ApplySelection(hwnd, control);
        break;
      case Change::kPicture:
        RepaintPicture(hwnd);
        break;
    }
  });
}

void FormWindow::Focus(const Control& control) {
  Dispatch(this, [&] {
    if (!form_ || !form_->Visible() || !control.Showing() || !CanTakeFocus(control.Kind())) return;
    const std::optional<size_t> index = IndexOf(control);
    if (!index) return;
    MakeControl(*index);
    if (!natives_[*index].hwnd) return;
    // Activating the window on the way must not give the focus to another control first.
    requestedFocus_ = natives_[*index].hwnd;
    focusOnly_ = true;
    ::SetFocus(requestedFocus_);
    focusOnly_ = false;
    requestedFocus_ = nullptr;
  });
}

}  // namespace ksv::ui::win32
