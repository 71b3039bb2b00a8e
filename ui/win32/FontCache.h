#pragma once
// The fonts of the host's windows: one GDI font per face, size, weight, underline and DPI,
// made when first asked for and kept until the host goes.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/Control.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

// What the font of a layout row asks GDI for at this DPI: its size in points scaled to the
// DPI, FW_BOLD or FW_NORMAL, its underline, and its face, or the scalable twin of a face that
// exists only as bitmaps (they have neither the sizes of every DPI nor a real bold). An empty
// face means the system's message font (of the given size, when one is given).
LOGFONTW LogFontFor(const Font& font, int dpi);

class FontCache {
 public:
  HFONT Get(const Font& font, int dpi);

 private:
  using Key = std::tuple<std::string, double, bool, bool, int>;
  std::map<Key, ksv::win32::UniqueFont> fonts_;
};

}  // namespace ksv::ui::win32
