// Reference.exe: the least that a Win32 program does to open a window and see its message
// queue idle once; then it ends. The startup benchmark measures KSV.exe against it. Like
// KSV.exe it sets the event "Local\KsvIdle-<process id>" when its queue is first idle.

#include <windows.h>

#include <string>

#include "ui/win32/AutomationProtocol.h"

namespace {

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"KsvReference";
  if (!RegisterClassExW(&windowClass)) return 1;

  HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"Reference", WS_OVERLAPPEDWINDOW,
                      CW_USEDEFAULT, CW_USEDEFAULT, 695, 463, nullptr, nullptr, instance, nullptr);
  if (!window) return 1;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);

  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  const std::wstring idleName = ksv::automation::IdleEventName(GetCurrentProcessId());
  if (HANDLE idle = CreateEventW(nullptr, TRUE, FALSE, idleName.c_str())) {
    SetEvent(idle);
    CloseHandle(idle);
  }
  DestroyWindow(window);
  return 0;
}
