#include "ui/win32/FontCache.h"

#include <cmath>
#include <string>

#include "platform/win32/Utf8.h"
#include "ui/win32/Dpi.h"

namespace ksv::ui::win32 {

HFONT FontCache::Get(const Font& font, int dpi) {
  Key key{font.face, font.points, font.bold, font.underline, dpi};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.Get();

  LOGFONTW logFont{};
  if (font.face.empty()) {
    logFont = MessageFont(dpi);
  } else {
    const std::wstring face = ksv::win32::ToUtf16(font.face);
    face.copy(logFont.lfFaceName, LF_FACESIZE - 1);
    logFont.lfCharSet = DEFAULT_CHARSET;
  }
  // Points are 1/72 inch; a negative height asks for the character height, not the cell's.
  if (font.points > 0) logFont.lfHeight = -std::lround(font.points * dpi / 72.0);
  if (font.bold) logFont.lfWeight = FW_BOLD;
  if (font.underline) logFont.lfUnderline = TRUE;

  HFONT made = CreateFontIndirectW(&logFont);
  if (!made) return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  return fonts_.emplace(std::move(key), UniqueFont(made)).first->second.Get();
}

}  // namespace ksv::ui::win32
