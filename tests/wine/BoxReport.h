#pragma once
// What the helpers that answer message boxes share: how a box is written to the standard
// output and how one of its buttons is pressed.

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/Utf8.h"
#include "tests/wine/Polling.h"

namespace ksv::winetest {

// MessageBoxW's text is the static control with this id, on Windows and under Wine.
inline constexpr int kMessageTextId = 0xFFFF;

struct Button {
  const wchar_t* name;
  int id;
};
inline constexpr Button kButtons[] = {
    {L"OK", IDOK}, {L"Cancel", IDCANCEL}, {L"Yes", IDYES}, {L"No", IDNO}};

inline void Print(const std::string& line) {
  const std::string text = line + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written,
            nullptr);
}

inline std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '\r') {
      escaped += "\\r";
    } else if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

inline std::string NameOf(int id) {
  for (const Button& button : kButtons) {
    if (button.id == id) return win32::ToUtf8(button.name);
  }
  return std::to_string(id);
}

inline std::optional<int> ButtonNamed(const std::wstring& name) {
  for (const Button& button : kButtons) {
    if (name == button.name) return button.id;
  }
  return std::nullopt;
}

// An option of a helper that answers message boxes: "--answer BUTTON" goes to `answers`, each
// option that `texts` names to its string; false for a button or an option it does not know.
inline bool TakeOption(const std::wstring& option, const std::wstring& value,
                       std::deque<int>& answers,
                       std::initializer_list<std::pair<const wchar_t*, std::wstring*>> texts) {
  if (option == L"--answer") {
    const std::optional<int> id = ButtonNamed(value);
    if (id) answers.push_back(*id);
    return id.has_value();
  }
  for (const auto& [name, text] : texts) {
    if (option == name) {
      *text = value;
      return true;
    }
  }
  return false;
}

// The button drawn as the default. Wine's boxes answer DM_GETDEFID with IDOK whatever their
// buttons, so the style is what tells.
inline std::optional<int> DefaultButton(HWND box) {
  for (const Button& button : kButtons) {
    HWND control = GetDlgItem(box, button.id);
    if (control && (GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
      return button.id;
    }
  }
  return std::nullopt;
}

// Writes "box: TITLE", "buttons: ...", "default: ...", "text: TEXT" (CR and LF as \r and \n)
// and returns the default button.
inline std::optional<int> Describe(HWND box) {
  Print("box: " + win32::WindowText(box));
  std::string buttons;
  for (const Button& button : kButtons) {
    if (GetDlgItem(box, button.id)) buttons += (buttons.empty() ? "" : " ") + NameOf(button.id);
  }
  Print("buttons: " + buttons);
  const std::optional<int> defaultId = DefaultButton(box);
  Print("default: " + (defaultId ? NameOf(*defaultId) : std::string("none")));
  HWND text = GetDlgItem(box, kMessageTextId);
  Print("text: " + Escaped(text ? win32::WindowText(text) : std::string()));
  return defaultId;
}

// Whether the screen shows the box's title bar in the active caption's colour: what a user sees
// of its activation, which another process cannot ask the box. Read halfway down the title
// bar, right of its text; the colour nearer of the active and the inactive caption's.
inline bool CaptionLooksActive(HWND box) {
  RECT frame{};
  GetWindowRect(box, &frame);
  const POINT spot{
      frame.left + (frame.right - frame.left) * 3 / 5,
      frame.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2};
  HDC screen = GetDC(nullptr);
  const COLORREF seen = GetPixel(screen, spot.x, spot.y);
  ReleaseDC(nullptr, screen);
  const auto distance = [seen](int index) {
    const COLORREF c = GetSysColor(index);
    return std::abs(GetRValue(c) - GetRValue(seen)) + std::abs(GetGValue(c) - GetGValue(seen)) +
           std::abs(GetBValue(c) - GetBValue(seen));
  };
  return std::min(distance(COLOR_ACTIVECAPTION), distance(COLOR_GRADIENTACTIVECAPTION)) <
         std::min(distance(COLOR_INACTIVECAPTION), distance(COLOR_GRADIENTINACTIVECAPTION));
}

// Writes "front: yes|no" (the foreground window), "caption: active|inactive" (as the screen
// shows it) and "focus: BUTTON" (the focus in the box's thread). A box is activated as it
// shows, not at once: it has a second to get there.
inline void DescribeFront(HWND box) {
  const Deadline settled(1000);
  while (!settled.Passed() && (GetForegroundWindow() != box || !CaptionLooksActive(box))) {
    Sleep(kPollMs);
  }
  Print(std::string("front: ") + (GetForegroundWindow() == box ? "yes" : "no"));
  Print(std::string("caption: ") + (CaptionLooksActive(box) ? "active" : "inactive"));
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(box, nullptr), &thread);
  Print("focus: " + (thread.hwndFocus ? NameOf(GetDlgCtrlID(thread.hwndFocus)) : "none"));
}

// Writes "pressed: BUTTON" and, as a click on the button does, ends the box: MessageBoxW
// returns this id.
inline void Press(HWND box, int id) {
  Print("pressed: " + NameOf(id));
  PostMessageW(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
}

// Answers each message box on the screen that `ours` accepts, once: with the next of the
// answers, or its default button when none is left.
class BoxAnswerer {
 public:
  BoxAnswerer(std::function<bool(HWND)> ours, std::deque<int> answers, bool reportFront = false)
      : ours_(std::move(ours)), answers_(std::move(answers)), reportFront_(reportFront) {}

  void AnswerShown() {
    std::erase_if(answered_, [](HWND box) { return !IsWindow(box); });
    std::vector<HWND> boxes;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&boxes));
    for (HWND box : boxes) {
      if (!ours_(box) || std::find(answered_.begin(), answered_.end(), box) != answered_.end()) {
        continue;
      }
      answered_.push_back(box);
      int id = Describe(box).value_or(IDOK);
      if (reportFront_) DescribeFront(box);
      if (!answers_.empty()) {
        id = answers_.front();
        answers_.pop_front();
      }
      Press(box, id);
    }
  }

 private:
  static BOOL CALLBACK Collect(HWND window, LPARAM lParam) noexcept {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window)) {
      reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    }
    return TRUE;
  }

  std::function<bool(HWND)> ours_;
  std::deque<int> answers_;
  std::vector<HWND> answered_;  // boxes that may still be closing
  bool reportFront_;
};

}  // namespace ksv::winetest
