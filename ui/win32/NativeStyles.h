#pragma once
// Which native window class and styles stand for each kind of control and border.

#include <windows.h>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ksv::ui::win32 {

struct WindowStyles {
  const wchar_t* className = nullptr;  // null for the form window and for menus
  DWORD style = 0;
  DWORD exStyle = 0;
};

// startsGroup: the control opens a dialog-manager group (the first option button of its
// container, and every control that is not an option button), so that the arrow keys move
// only among option buttons of one container.
WindowStyles ControlStyles(const ControlSpec& spec, bool startsGroup);

WindowStyles FormStyles(const FormSpec& spec);

inline bool IsMenuKind(ControlKind kind) {
  return kind == ControlKind::kMenu || kind == ControlKind::kSeparator;
}

}  // namespace ksv::ui::win32
