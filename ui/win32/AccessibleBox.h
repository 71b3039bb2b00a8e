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
// The text of a list's entry by its index from 0, for a list that keeps no strings of its own
// (an owner-drawn one); nullopt for none.
using EntrySource = std::function<std::optional<std::wstring>(long index)>;

// What a reader hears of a control where the system's own object does not know: each part left
// empty keeps the system's answer.
struct BoxReading {
  NameSource name;
  NameSource description;
  EntrySource entries;
  long role = 0;  // a ROLE_SYSTEM_ value
};

// The answer to the box's WM_GETOBJECT for OBJID_CLIENT; 0 when it cannot be given, and the
// box then answers as it would have.
LRESULT NamedClientObject(HWND box, WPARAM flags, BoxReading reading);

}  // namespace ksv::ui::win32
