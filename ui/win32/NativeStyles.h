#pragma once
// The window class and styles of a native window: a form's by its border, a control's by its
// kind (each kind's class gives its own, NativeKinds.h).

#include <windows.h>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ksv::ui::win32 {

struct WindowStyles {
  const wchar_t* className = nullptr;  // null for the form window and for menus
  DWORD style = 0;
  DWORD exStyle = 0;
};

WindowStyles FormStyles(const FormSpec& spec);

// The style or drawing flag of an alignment, given the three of a window class or of DrawText.
inline DWORD AlignStyle(Align align, DWORD left, DWORD center, DWORD right) {
  switch (align) {
    case Align::kRight:
      return right;
    case Align::kCenter:
      return center;
    case Align::kLeft:
      break;
  }
  return left;
}

inline bool IsMenuKind(ControlKind kind) {
  return kind == ControlKind::kMenu || kind == ControlKind::kSeparator;
}

}  // namespace ksv::ui::win32
