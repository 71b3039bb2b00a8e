#pragma once
// Bringing one native control in step with its model control. None of these fires a user
// event by itself; the caller still holds its suppressNotify guard for what the controls echo.

#include <windows.h>

#include <string>
#include <vector>

#include "ui/Control.h"

namespace ksv::ui::win32 {

void ApplyText(HWND hwnd, const Control& control);
void ApplyValue(HWND hwnd, const Control& control);
// Also brings the selection in step, which replacing the entries clears. `shown` mirrors what
// a combo box's native list holds, so that it is compared without reading it back.
void ApplyEntries(HWND hwnd, const Control& control, std::vector<std::string>& shown);
void ApplyListIndex(HWND hwnd, const Control& control);
void ApplySelection(HWND hwnd, const Control& control);

// The entry that the user chose in a combo or list box; -1 for none.
int ChosenIndex(HWND hwnd, const Control& control);

// A combo box's window includes its drop-down list: this much below the edit field.
int ComboListHeight(HWND combo);

}  // namespace ksv::ui::win32
