#pragma once
// The accessible object of a form's client area: its child windows as the system presents
// them, and the labels and frames that the form draws (ReadableItems.h) as children of its
// own, a frame holding what lies inside it. Made when a reader first asks, never before.
//
// A drawn item's child ID, as WinEvents name it, is kReadableIdBase plus its key, and every
// object of the tree answers for it; the children of each object are also numbered 1..count.

#include <windows.h>

#include <functional>
#include <vector>

#include "ui/win32/ReadableItems.h"

namespace ksv::ui::win32 {

inline constexpr LONG kReadableIdBase = 0x10000;

// Asked each time a reader asks: what the form shows then. The form may be gone by then,
// and then the source gives nothing.
using ReadableSource = std::function<std::vector<ReadableItem>()>;

// The answer to the form's WM_GETOBJECT for OBJID_CLIENT; 0 when it cannot be given, and the
// form then answers as it would have.
LRESULT FormClientObject(HWND form, WPARAM flags, ReadableSource source);

// Tells readers who follow the form that an item's name changed, or that it showed or hid.
enum class ReadableChange { kName, kShown, kHidden, kAlert };
void NotifyReadableChange(HWND form, int key, ReadableChange change);

}  // namespace ksv::ui::win32
