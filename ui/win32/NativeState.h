#pragma once
// What every kind of native control brings in step with its model alike. None of these fires
// a user event by itself; the caller still holds its program's change in progress for what the
// controls echo.

#include <windows.h>

#include <utility>

#include "ui/Control.h"

namespace ksv::ui::win32 {

void ApplyText(HWND hwnd, const Control& control);

// The model's selection in UTF-16 units, as the edit fields count it: start and end.
std::pair<WPARAM, WPARAM> SelectionInUtf16(const Control& control);

}  // namespace ksv::ui::win32
