#pragma once
// The native window of a picture control: a plain child window that asks the control's
// picture source for a drawing at its own client size and DPI each time it paints, so that the
// picture is sharp at every size and on every monitor.

#include <windows.h>

#include "ui/Control.h"
#include "ui/win32/AutomationProtocol.h"

namespace ksv::ui::win32 {

using automation::kPictureClassName;

void RegisterPictureClass(HINSTANCE instance);
// The control lives as long as its form, which outlives the native window.
void AttachPicture(HWND hwnd, const Control& control);
void RepaintPicture(HWND hwnd);

}  // namespace ksv::ui::win32
