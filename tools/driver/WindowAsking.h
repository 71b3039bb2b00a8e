#pragma once
// Asking the windows of another thread or process, as the driver and the test programs do: one
// way of waiting with one limit for every question, the text of a control, and the window where
// the program's text replies (ui/win32/AutomationProtocol.h) arrive. Header only: the test
// programs that include it link none of the driver.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "ui/win32/AutomationProtocol.h"

namespace ksv::driver {

// Longer than any answer of a program that works; a program that takes longer is stuck.
inline constexpr UINT kAskTimeoutMs = 5000;

// Sends `message` and waits for its result at most kAskTimeoutMs; nullopt when the window is
// gone, hung or too slow. Not SMTO_BLOCK: messages sent to this thread meanwhile, as the text
// replies are, must be handled while it waits.
inline std::optional<LRESULT> SendWithin(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG,
                           kAskTimeoutMs, &result)) {
    return std::nullopt;
  }
  return static_cast<LRESULT>(result);
}

// The text as the control holds it; GetWindowTextW would not ask another process's edit box.
inline std::optional<std::wstring> WideControlText(HWND control) {
  const auto length = SendWithin(control, WM_GETTEXTLENGTH, 0, 0);
  if (!length) return std::nullopt;
  std::wstring text(static_cast<size_t>(*length) + 1, L'\0');
  const auto copied =
      SendWithin(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  if (!copied) return std::nullopt;
  text.resize(static_cast<size_t>(*copied));
  return text;
}

// A message-only window of the asking thread, where the program sends its text replies
// (WM_COPYDATA) while that thread waits for its question to return.
class TextReplies {
 public:
  TextReplies() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Receive;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"KsvTextReplies";
    RegisterClassW(&windowClass);  // once per process; later calls fail harmlessly
    hwnd_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                            windowClass.hInstance, nullptr);
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~TextReplies() { DestroyWindow(hwnd_); }
  TextReplies(const TextReplies&) = delete;
  TextReplies& operator=(const TextReplies&) = delete;

  // Asks `to` and returns its answer (nullopt if it gave none in time), with the reply it sent
  // meanwhile in `reply` (nullopt if none).
  std::optional<LRESULT> Ask(HWND to, UINT message, WPARAM wParam,
                             std::optional<std::wstring>& reply) {
    reply_.reset();
    const std::optional<LRESULT> answer =
        hwnd_ ? SendWithin(to, message, wParam, reinterpret_cast<LPARAM>(hwnd_)) : std::nullopt;
    reply = std::move(reply_);
    return answer;
  }

 private:
  static LRESULT CALLBACK Receive(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (message != WM_COPYDATA) return DefWindowProcW(hwnd, message, wParam, lParam);
    auto* self = reinterpret_cast<TextReplies*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (!self || data.dwData != automation::kTextReplyTag) return FALSE;
    try {
      self->reply_.emplace(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
    } catch (...) {
      return FALSE;
    }
    return TRUE;
  }

  HWND hwnd_ = nullptr;
  std::optional<std::wstring> reply_;
};

}  // namespace ksv::driver
