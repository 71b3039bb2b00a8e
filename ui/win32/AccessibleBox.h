#pragma once
// A box's accessible name for screen readers: the system's own accessible object of the box,
// named by the label that names the box on the screen. A label that the form draws is no
// window, so the system cannot find it by itself.

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

namespace ksv::ui::win32 {

// The name, asked each time a reader asks, so that it follows the label's caption; nullopt
// leaves the system's own name.
using NameSource = std::function<std::optional<std::wstring>()>;

// The answer to the box's WM_GETOBJECT for OBJID_CLIENT; 0 when it cannot be given, and the
// box then answers as it would have.
LRESULT NamedClientObject(HWND box, WPARAM flags, NameSource name);

}  // namespace ksv::ui::win32
