#include "ui/win32/FontCache.h"

#include <cmath>
#include <string>
#include <string_view>

#include "platform/win32/Utf8.h"
#include "ui/win32/Dpi.h"

namespace ksv::ui::win32 {
namespace {

struct Twin {
  std::string_view bitmapFace;
  const wchar_t* scalableFace;
};

// Windows itself draws these bitmap faces with their metric-compatible twin; asking for the
// twin by name gives the same on every system, and under Wine, whose bitmaps stop at 20
// pixels and fake bold by one pixel, sizes that follow the DPI and a bold that shows.
constexpr Twin kTwins[] = {{"MS Sans Serif", L"Microsoft Sans Serif"}};

std::wstring FaceFor(const std::string& face) {
  for (const Twin& twin : kTwins) {
    if (twin.bitmapFace == face) return twin.scalableFace;
  }
  return ksv::win32::ToUtf16(face);
}

}  // namespace

LOGFONTW LogFontFor(const Font& font, int dpi) {
  LOGFONTW logFont{};
  if (font.face.empty()) {
    logFont = MessageFont(dpi);
  } else {
    FaceFor(font.face).copy(logFont.lfFaceName, LF_FACESIZE - 1);
    logFont.lfCharSet = DEFAULT_CHARSET;
  }
  // Points are 1/72 inch; a negative height asks for the character height, not the cell's.
  if (font.points > 0) logFont.lfHeight = -std::lround(font.points * dpi / 72.0);
  logFont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logFont.lfUnderline = font.underline ? TRUE : FALSE;
  return logFont;
}

HFONT FontCache::Get(const Font& font, int dpi) {
  Key key{font.face, font.points, font.bold, font.underline, dpi};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.Get();
  const LOGFONTW logFont = LogFontFor(font, dpi);
  HFONT made = CreateFontIndirectW(&logFont);
  if (!made) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return fonts_.emplace(std::move(key), ksv::win32::UniqueFont(made)).first->second.Get();
}

}  // namespace ksv::ui::win32
