#pragma once
// The native menu bar of a form, made from its menu controls: a top-level menu control with
// items under it becomes a drop-down menu, one without items a command on the bar itself.
// Hidden menu controls are left out; a form whose menu controls are all hidden has no bar.

#include <windows.h>

#include <functional>

#include "ui/Form.h"

namespace ksv::ui::win32 {

// Null when no menu control shows. The window owns the menu once SetMenu gave it to it.
HMENU BuildMenuBar(const Form& form, const std::function<UINT(const Control&)>& commandId);

}  // namespace ksv::ui::win32
