#include "ui/win32/PictureWindow.h"

#include "platform/win32/GdiDrawing.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/HighContrast.h"

namespace ksv::ui::win32 {
namespace {

const Control* ControlOf(HWND hwnd) {
  return reinterpret_cast<const Control*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

Rgb SystemColour(int index) {
  const COLORREF c = GetSysColor(index);
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

std::optional<ContrastColours> ScreenContrast() {
  if (!HighContrastOn()) return std::nullopt;
  return ContrastColours{SystemColour(COLOR_WINDOW), SystemColour(COLOR_WINDOWTEXT),
                         SystemColour(COLOR_HIGHLIGHT)};
}

// Drawn into a bitmap first and copied whole, so that a resize does not flicker.
void Paint(HWND hwnd) {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client{};
  GetClientRect(hwnd, &client);
  const PictureSize size{client.right, client.bottom, WindowDpi(hwnd), ScreenContrast()};
  const Control* control = ControlOf(hwnd);
  Drawing drawing;
  drawing.size = size;
  if (control && control->Picture()) drawing = control->Picture()(size);
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = CreateCompatibleBitmap(dc, size.width, size.height);
  if (memory && bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ksv::win32::DrawShapes(memory, drawing, MessageFont(size.dpi).lfFaceName);
    BitBlt(dc, 0, 0, size.width, size.height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
  }
  if (bitmap) DeleteObject(bitmap);
  if (memory) DeleteDC(memory);
  EndPaint(hwnd, &paint);
}

LRESULT CALLBACK PictureProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_PAINT:
      try {
        Paint(hwnd);
      } catch (...) {
        ValidateRect(hwnd, nullptr);  // a picture that cannot be made stays as it was
      }
      return 0;
    case WM_ERASEBKGND:
      return TRUE;  // the paint covers every pixel
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterPictureClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Redrawn whole at every size: the picture is laid out for the size it has.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = PictureProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = kPictureClassName;
  RegisterClassExW(&windowClass);
}

void AttachPicture(HWND hwnd, const Control& control) {
  SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
  RepaintPicture(hwnd);
}

void RepaintPicture(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
}

}  // namespace ksv::ui::win32
