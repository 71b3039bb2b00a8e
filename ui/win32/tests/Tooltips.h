#pragma once
// The tooltips that a form shows over its cut labels, as another program would read them: the
// tooltip control that the form owns, and each tool's rectangle and text.

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <string>
#include <vector>

namespace ksv::ui::win32::test {

struct Tip {
  RECT area{};
  std::wstring text;
  bool tracking = false;  // shown where the program puts it, without a pointer
};

inline HWND TooltipOf(HWND form) {
  struct Search {
    HWND form;
    HWND found = nullptr;
  } search{form};
  EnumThreadWindows(
      GetWindowThreadProcessId(form, nullptr),
      [](HWND hwnd, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (lstrcmpiW(name, TOOLTIPS_CLASSW) != 0 || GetWindow(hwnd, GW_OWNER) != s->form) {
          return TRUE;
        }
        s->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

inline std::vector<Tip> TipsOf(HWND form) {
  std::vector<Tip> tips;
  HWND tooltip = TooltipOf(form);
  if (!tooltip) return tips;
  const auto count = static_cast<UINT>(SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0));
  for (UINT i = 0; i < count; ++i) {
    wchar_t text[1024] = {};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.lpszText = text;
    if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool))) continue;
    tips.push_back({tool.rect, text, (tool.uFlags & TTF_TRACK) != 0});
  }
  return tips;
}

}  // namespace ksv::ui::win32::test
