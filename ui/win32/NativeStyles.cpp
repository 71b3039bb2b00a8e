#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {
WindowStyles FormStyles(const FormSpec& spec) {
  // WS_CAPTION is WS_BORDER | WS_DLGFRAME: without a title bar the frame is asked for alone.
  // The form draws its frames and labels beneath its children, never over them.
  DWORD style = (spec.titleBar ? WS_OVERLAPPED | WS_CAPTION : WS_POPUP) | WS_CLIPCHILDREN;
  DWORD exStyle = 0;
  bool canMaximize = spec.maxButton;
  switch (spec.border) {
    case BorderStyle::kFixedDialog:
      if (!spec.titleBar) style |= WS_DLGFRAME;
      exStyle |= WS_EX_DLGMODALFRAME;
      canMaximize = false;
      break;
    case BorderStyle::kFixedSingle:
      break;
    case BorderStyle::kSizable:
      style |= WS_THICKFRAME;
      break;
  }
  // The minimize and maximize boxes stand on the caption only beside a system menu.
  if (spec.controlBox && spec.titleBar) {
    style |= WS_SYSMENU;
    if (spec.minButton) style |= WS_MINIMIZEBOX;
    if (canMaximize) style |= WS_MAXIMIZEBOX;
  }
  return {nullptr, style, exStyle};
}

}  // namespace ksv::ui::win32
