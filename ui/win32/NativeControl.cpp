#include "ui/win32/NativeControl.h"

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/NativeState.h"

namespace ksv::ui::win32 {

bool NativeControl::Create(HWND form, UINT id, const RECT& bounds, bool startsGroup, HFONT font) {
  const WindowStyles styles = Styles(startsGroup);
  const DWORD style = styles.style | WS_CHILD | WS_CLIPSIBLINGS |
                      (control_.Showing() ? WS_VISIBLE : 0) |
                      (control_.Enabled() ? 0 : WS_DISABLED);
  // Known before the window is: an owner-drawn list measures its entries while it is made.
  font_ = font;
  hwnd_ = CreateWindowExW(
      styles.exStyle, styles.className, ksv::win32::ToUtf16(control_.Text()).c_str(), style,
      bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, form,
      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  name_ = NameWindow(hwnd_, control_.Name());
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  Made(bounds);
  return true;
}

void NativeControl::Release() {
  if (!hwnd_) return;
  UnnameWindow(hwnd_);
  Unsubclass();
}

void NativeControl::Unsubclass() {
  if (!classProc_) return;
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
  classProc_ = nullptr;
}

void NativeControl::Apply(Change change) {
  if (change == Change::kText) ApplyText(hwnd_, control_);
}

void NativeControl::Place(const RECT& bounds) {
  SetWindowPos(hwnd_, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void NativeControl::SetFont(HFONT font) {
  font_ = font;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

// A caption on the form's own colour, where it has one, in its own colour.
LRESULT NativeControl::OnColour(HDC dc, const FormColours& colours) const {
  const CaptionColours caption = colours.Of(control_);
  SetTextColor(dc, caption.text);
  SetBkColor(dc, caption.back);
  return reinterpret_cast<LRESULT>(caption.brush);
}

// A child passes WM_SETCURSOR to its parent first: the form chooses a link's pointer.
bool NativeControl::OnSetCursor() const {
  if (!control_.Spec().handCursor) return false;
  SetCursor(LoadCursorW(nullptr, IDC_HAND));
  return true;
}

// By the window procedure itself, which finds the form through the control's parent:
// SetWindowSubclass keeps its chain in a window property, and under Wine reading one is a round
// trip to the server, three for every message that a box gets.
void NativeControl::Subclass(WNDPROC proc) {
  classProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

LRESULT NativeControl::CallClassProc(UINT message, WPARAM wParam, LPARAM lParam) {
  WNDPROC proc = classProc_;
  if (!proc) proc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd_, GCLP_WNDPROC));
  if (message == WM_NCDESTROY) Unsubclass();
  return CallWindowProcW(proc, hwnd_, message, wParam, lParam);
}

}  // namespace ksv::ui::win32
