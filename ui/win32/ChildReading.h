#pragma once
// What a reader hears of a control with a window of its own, where the system's object does
// not know it: the parts of its BoxReading (AccessibleBox.h), each asked through the control's
// window when the reader asks, at any time later, when the window, its form or the model may
// be gone (FormWindow::ModelOfChild); nullopt then.

#include <windows.h>

#include <optional>
#include <string>

#include "ui/Control.h"
#include "ui/win32/AccessibleBox.h"

namespace ksv::ui::win32 {

// Whether the message is a reader's question for the control's own object.
bool AsksForClientObject(UINT message, LPARAM lParam);
// The answer to that question (WM_GETOBJECT's flags); nullopt leaves the system's own.
std::optional<LRESULT> AnswerWith(HWND hwnd, WPARAM flags, BoxReading reading);

// The caption of the label that names the control on the screen.
std::optional<std::wstring> LabelNameOf(HWND child);
// Control::ReadName and Control::ReadDescription.
std::optional<std::wstring> ReadNameOf(HWND child);
std::optional<std::wstring> ReadDescriptionOf(HWND child);
// The text of an entry of the control's list.
std::optional<std::wstring> EntryTextOf(HWND child, long index);

// A box's answer to the message: named by a name of the program's own (Control::ReadName)
// where it has one, else by its name label; nullopt for another message, or when neither
// names it.
std::optional<LRESULT> AnswerAsBox(const Control& control, HWND hwnd, UINT message, WPARAM wParam,
                                   LPARAM lParam);

}  // namespace ksv::ui::win32
