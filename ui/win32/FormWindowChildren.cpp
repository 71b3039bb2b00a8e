// The children of a form window: the native controls, made in the tab order, those that do not
// show yet later, each in its place in the z-order; placed, shown and hidden, and kept in step
// with the model; found by their window; and the drawn layer kept in step beside them.

#include <windows.h>

#include "ui/win32/ControlPlacement.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/MenuBar.h"
#include "ui/win32/NativeStyles.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32 {
namespace {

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

}  // namespace

void FormWindow::PlanControls() {
  // Children made later lie lower in the z-order. So the tab order is the model's order, and
  // the form draws its frames and labels beneath every child.
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (natives_[i]) makeOrder_.push_back(i);
  }
  rank_.assign(natives_.size(), kNoRank);
  for (size_t r = 0; r < makeOrder_.size(); ++r) rank_[makeOrder_[r]] = r;
  drawn_.Plan(hwnd_, *form_, Dpi());
  if (!InMessage()) drawn_.InvalidateSaved();
}

void FormWindow::MakeShowingControls() {
  for (size_t i : makeOrder_) {
    if (ControlAt(i).Showing()) MakeControl(i);
  }
}

void FormWindow::MakeWaitingControls() {
  Dispatch(this, [&] {
    if (form_) MakeAllControls();
  });
}

void FormWindow::MakeAllControls() {
  for (size_t i : makeOrder_) MakeControl(i);
}

void FormWindow::MakeControl(size_t index) {
  NativeControl* native = natives_[index].get();
  if (!native || native->Hwnd()) return;
  const InProgress::Scope quiet = quiet_.Enter();
  if (!native->Create(hwnd_, CommandId(index), PixelBounds(native->Model(), Dpi()),
                      StartsGroup(index), host_.Fonts().Get(native->Model().Spec().font, Dpi()))) {
    return;
  }
  HWND hwnd = native->Hwnd();
  ++made_;
  // Made at the bottom of the z-order: it goes up to just below the one planned before it,
  // when one planned after it lies there already.
  const size_t rank = rank_[index];
  bool laterMade = false;
  for (size_t r = rank + 1; r < makeOrder_.size() && !laterMade; ++r) {
    laterMade = natives_[makeOrder_[r]]->Hwnd() != nullptr;
  }
  if (!laterMade) return;
  HWND above = HWND_TOP;
  for (size_t r = rank; r-- > 0;) {
    if (HWND before = natives_[makeOrder_[r]]->Hwnd()) {
      above = before;
      break;
    }
  }
  SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool FormWindow::StartsGroup(size_t index) const {
  // A menu item or a frame between two controls leaves them neighbours.
  for (size_t i = index; i-- > 0;) {
    const Control& previous = ControlAt(i);
    if (IsMenuKind(previous.Kind()) || previous.Kind() == ControlKind::kFrame) continue;
    return !natives_[index]->ContinuesGroupOf(previous);
  }
  return true;
}

void FormWindow::Place(size_t index) {
  NativeControl* native = natives_[index].get();
  if (native && native->Hwnd()) native->Place(PixelBounds(native->Model(), Dpi()));
}

void FormWindow::PlaceWithin(const Control& container) {
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (IsWithin(ControlAt(i), container)) Place(i);
  }
}

void FormWindow::ApplyFonts() {
  for (const auto& native : natives_) {
    if (native && native->Hwnd()) {
      native->SetFont(host_.Fonts().Get(native->Model().Spec().font, Dpi()));
    }
  }
}

void FormWindow::UpdateVisibility(const Control& changed) {
  // Only what it holds can change with it. One not made yet is made now when it comes to show.
  for (size_t i = 0; i < natives_.size(); ++i) {
    if (!IsWithin(ControlAt(i), changed)) continue;
    const bool wanted = ControlAt(i).Showing();
    if (wanted && IsWindowVisible(hwnd_)) MakeControl(i);
    HWND hwnd = natives_[i] ? natives_[i]->Hwnd() : nullptr;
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

bool FormWindow::EnableMenuCommand(size_t index) {
  HMENU bar = GetMenu(hwnd_);
  const Control& item = ControlAt(index);
  const UINT state = item.Enabled() ? MF_ENABLED : MF_GRAYED;
  // -1: no command of that id on the bar, as a drop-down menu has none.
  if (!bar || EnableMenuItem(bar, CommandId(index), MF_BYCOMMAND | state) == static_cast<BOOL>(-1)) {
    return false;
  }
  // A command on the bar itself is drawn with the frame; one in a drop-down menu when it opens.
  if (!item.Parent() && IsWindowVisible(hwnd_)) DrawMenuBar(hwnd_);
  return true;
}

void FormWindow::RefreshDrawnWithin(const Control& container) {
  drawn_.RefreshWithin(container, Dpi());
  if (!InMessage()) drawn_.InvalidateSaved();
}

void FormWindow::RefreshAllDrawn() {
  drawn_.RefreshAll(Dpi());
  if (!InMessage()) drawn_.InvalidateSaved();
}

std::optional<size_t> FormWindow::IndexOf(const Control& control) const {
  auto it = indexOf_.find(&control);
  if (it == indexOf_.end()) return std::nullopt;
  return it->second;
}

std::optional<size_t> FormWindow::IndexOfId(int id) const {
  if (id < static_cast<int>(kFirstCommandId)) return std::nullopt;
  const size_t index = static_cast<size_t>(id) - kFirstCommandId;
  if (index >= natives_.size()) return std::nullopt;
  return index;
}

NativeControl* FormWindow::NativeOfId(int id) const {
  const std::optional<size_t> index = IndexOfId(id);
  return index ? natives_[*index].get() : nullptr;
}

NativeControl* FormWindow::NativeOf(HWND hwnd) const {
  NativeControl* native = hwnd ? NativeOfId(GetDlgCtrlID(hwnd)) : nullptr;
  return native && native->Hwnd() == hwnd ? native : nullptr;
}

NotificationContext FormWindow::Context() const {
  return {quiet_.Active(), focusOnly_.Active(), host_.ArrowKeyInProgress()};
}

void FormWindow::SyncControl(const Control& control, Change change) {
  Dispatch(this, [&] {
    if (!form_) return;
    const std::optional<size_t> index = IndexOf(control);
    if (!index) return;
    if (IsMenuKind(control.Kind())) {
      if (change == Change::kEnabled && EnableMenuCommand(*index)) return;
      if (change == Change::kText || change == Change::kVisible || change == Change::kEnabled) {
        RebuildMenu();
      }
      return;
    }
    const InProgress::Scope quiet = quiet_.Enter();
    switch (change) {
      case Change::kAnnounce:
        Announce(control);
        return;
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
    NativeControl* native = natives_[*index].get();
    if (!native || !native->Hwnd()) return;
    if (change == Change::kEnabled) {
      EnableWindow(native->Hwnd(), control.Enabled());
      return;
    }
    native->Apply(change);
  });
}

// The whole message runs as one of the form's: what the class's procedure sets off in the
// form (a notification that unloads it, say) cannot destroy the form window under it.
LRESULT CALLBACK FormWindow::ChildProc(HWND hwnd, UINT message, WPARAM wParam,
                                       LPARAM lParam) noexcept {
  FormWindow* self = Of(GetParent(hwnd));
  NativeControl* native = self ? self->NativeOf(hwnd) : nullptr;
  if (!native) {
    // Its form is going away: the control is a plain one of its class again.
    const auto proc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd, GCLP_WNDPROC));
    return proc ? CallWindowProcW(proc, hwnd, message, wParam, lParam)
                : DefWindowProcW(hwnd, message, wParam, lParam);
  }
  LRESULT result = 0;
  Dispatch(self, [&] {
    if (auto answer = native->BeforeClass(message, wParam, lParam, self->form_ != nullptr)) {
      result = *answer;
      return;
    }
    result = native->CallClassProc(message, wParam, lParam);
    result = native->AfterClass(message, wParam, lParam, result, self->form_ != nullptr);
    // A subclassed control that notifies no focus (a link) moves the ring as well.
    if (message == WM_SETFOCUS) self->ShowDefaultRing();
  });
  return result;
}

const Control* FormWindow::ModelOfChild(HWND child) noexcept {
  HWND parent = IsWindow(child) ? GetParent(child) : nullptr;
  wchar_t className[32] = {};
  if (!parent || !GetClassNameW(parent, className, 32) || lstrcmpW(className, kClassName) != 0) {
    return nullptr;
  }
  const FormWindow* self = Of(parent);
  const NativeControl* native = self && self->form_ ? self->NativeOf(child) : nullptr;
  return native ? &native->Model() : nullptr;
}

}  // namespace ksv::ui::win32
