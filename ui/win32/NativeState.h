#pragma once
// What every kind of native control brings in step with its model alike. None of these fires
// a user event by itself; the caller still holds its program's change in progress for what the
// controls echo.

#include <windows.h>

#include <utility>

#include "ui/Control.h"

namespace ksv::ui::win32 {

void ApplyText(HWND hwnd, const Control& control);

// The entry chosen in a combo or list box, asked with its own message (CB_GETCURSEL,
// LB_GETCURSEL); -1 for none.
int ChosenEntry(HWND hwnd, UINT getCurrent);

// The model's selection in UTF-16 units, as the edit fields count it: start and end.
std::pair<WPARAM, WPARAM> SelectionInUtf16(const Control& control);

}  // namespace ksv::ui::win32
