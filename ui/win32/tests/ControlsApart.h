#pragma once
// For the tests of sizable windows: a window at another DPI, as Windows tells one that moved to
// another monitor, sized as small as a user could make it, and what it then shows: the visible
// children, each inside the window's inside and none over another.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/Utf8.h"
#include "ui/win32/AutomationNames.h"
#include "ui/win32/Dpi.h"

namespace ksv::ui::win32::test {

inline std::string ChildName(HWND child) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(child, kNameProperty)));
  return atom ? GlobalAtomText(atom) : "?";
}

// The window's child that carries the model's name; nullptr for none.
inline HWND ChildNamed(HWND window, const std::string& name) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (ChildName(child) == name) return child;
  }
  return nullptr;
}

// The window stands at `dpi` from now on, as when the user moved it onto another monitor:
// Windows suggests its size scaled from the DPI it had.
inline void MoveToDpi(HWND window, int dpi) {
  RECT now{};
  GetWindowRect(window, &now);
  const int from = WindowDpi(window);
  RECT suggested{now.left, now.top, now.left + MulDiv(now.right - now.left, dpi, from),
                 now.top + MulDiv(now.bottom - now.top, dpi, from)};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

// Asks for a size far below any window's least; the window keeps its own least instead.
inline void SizeDownBelowLeast(HWND window) {
  SetWindowPos(window, nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

struct Child {
  HWND hwnd;
  RECT inside;  // in the window's client coordinates
};

inline std::vector<Child> VisibleChildren(HWND window) {
  std::vector<Child> children;
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (!IsWindowVisible(child)) continue;
    RECT bounds{};
    GetWindowRect(child, &bounds);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
    children.push_back({child, bounds});
  }
  return children;
}

inline std::string Described(const Child& child) {
  const RECT& r = child.inside;
  return ChildName(child.hwnd) + " (" + std::to_string(r.left) + "," + std::to_string(r.top) +
         ")-(" + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Every visible child lies within the client area, and no two of them share a pixel.
inline ::testing::AssertionResult ControlsStayApart(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const std::vector<Child> children = VisibleChildren(window);
  if (children.empty()) return ::testing::AssertionFailure() << "no control shows";
  for (size_t i = 0; i < children.size(); ++i) {
    const RECT& r = children[i].inside;
    if (r.left < 0 || r.top < 0 || r.right > client.right || r.bottom > client.bottom) {
      return ::testing::AssertionFailure()
             << Described(children[i]) << " leaves the inside, 0,0 to " << client.right << ","
             << client.bottom;
    }
    for (size_t j = i + 1; j < children.size(); ++j) {
      RECT common{};
      if (IntersectRect(&common, &r, &children[j].inside)) {
        return ::testing::AssertionFailure()
               << Described(children[i]) << " overlaps " << Described(children[j]);
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ksv::ui::win32::test
