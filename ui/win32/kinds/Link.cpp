// A link: the one label with a window of its own, a static control that takes the mouse
// (SS_NOTIFY) and shows the hand pointer. The program gives it no focus, but it is a tab stop
// that Enter and Space open, as a click does, and a reader hears it as a link.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <algorithm>
#include <string>

#include "ui/win32/ChildReading.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/NativeKinds.h"

namespace ksv::ui::win32 {
namespace {

bool IsPressKey(UINT message, WPARAM key) {
  return message == WM_KEYDOWN && (key == VK_RETURN || key == VK_SPACE);
}

// The dialog manager keeps Enter for the default button unless the focus asks for it.
LRESULT LinkDialogCode(LRESULT code, LPARAM lParam) {
  const auto* message = reinterpret_cast<const MSG*>(lParam);
  if (message && IsPressKey(message->message, message->wParam)) return code | DLGC_WANTMESSAGE;
  return code;
}

// A static control draws no focus: the link shows it as a button does, a dotted rectangle,
// around its text (the window may be wider, as a centred caption's is), a pixel out from it.
void DrawFocus(HWND link, UINT align) {
  HDC dc = GetDC(link);
  RECT inside{};
  GetClientRect(link, &inside);
  const int length = GetWindowTextLengthW(link);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GetWindowTextW(link, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(link, WM_GETFONT, 0, 0)));
  RECT words = inside;
  DrawTextW(dc, text.c_str(), length, &words, DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
  SelectObject(dc, oldFont);
  const LONG width = std::min(words.right - words.left + 2, inside.right);
  const LONG left = align == SS_CENTER  ? (inside.right - width) / 2
                   : align == SS_RIGHT ? inside.right - width
                                       : 0;
  RECT ring{left, 0, left + width, std::min(words.bottom + 1, inside.bottom)};
  DrawFocusRect(dc, &ring);
  ReleaseDC(link, dc);
}

class Link final : public NativeControl {
 public:
  using NativeControl::NativeControl;

  bool TakesFocus() const override { return false; }

  // The second click of a double click sends no STN_CLICKED.
  void OnCommand(int code, const NotificationContext&) override {
    if (code == STN_CLICKED) Model().UserClick();
  }

  std::optional<LRESULT> BeforeClass(UINT message, WPARAM wParam, LPARAM lParam,
                                     bool attached) override {
    if (!attached) return std::nullopt;
    if (AsksForClientObject(message, lParam)) {
      BoxReading reading;
      reading.role = ROLE_SYSTEM_LINK;
      return AnswerWith(Hwnd(), wParam, std::move(reading));
    }
    if (!IsPressKey(message, wParam)) return std::nullopt;
    Model().UserClick();
    return 0;
  }

  LRESULT AfterClass(UINT message, WPARAM, LPARAM lParam, LRESULT result, bool) override {
    switch (message) {
      case WM_GETDLGCODE:
        return LinkDialogCode(result, lParam);
      case WM_SETFOCUS:
      case WM_KILLFOCUS:
        InvalidateRect(Hwnd(), nullptr, TRUE);
        break;
      case WM_PAINT:
        if (GetFocus() == Hwnd()) DrawFocus(Hwnd(), Align());
        break;
      default:
        break;
    }
    return result;
  }

 private:
  UINT Align() const { return AlignStyle(Model().Spec().align, SS_LEFT, SS_CENTER, SS_RIGHT); }

  // A caption may hold "&", which must show as it is.
  WindowStyles Styles(bool startsGroup) const override {
    return {L"STATIC",
            SS_NOPREFIX |
                // SS_LEFT wraps long captions at word breaks, as SS_RIGHT and SS_CENTER do.
                Align() | SS_NOTIFY |
                WS_TABSTOP | static_cast<DWORD>(startsGroup ? WS_GROUP : 0),
            0};
  }

  void Made(const RECT&) override { Subclass(FormWindow::ChildProc); }
};

}  // namespace

std::unique_ptr<NativeControl> MakeLink(Control& control) {
  return std::make_unique<Link>(control);
}

}  // namespace ksv::ui::win32
