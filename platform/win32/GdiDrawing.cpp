#include "platform/win32/GdiDrawing.h"

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>

#include "platform/win32/Utf8.h"

namespace ksv::win32 {
namespace {

struct ObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
using UniqueObject = std::unique_ptr<std::remove_pointer_t<HGDIOBJ>, ObjectDeleter>;

COLORREF ColorOf(Rgb rgb) {
  return RGB(rgb.red, rgb.green, rgb.blue);
}

// Selects an object for as long as it lives, and puts back what the DC held before.
class Selected {
 public:
  Selected(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selected() {
    if (old_ && old_ != HGDI_ERROR) SelectObject(dc_, old_);
  }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// A dashed line as wide as it is asked for, with dashes of 3 pixels and gaps of 2 at 96 DPI,
// in proportion at any other, on the screen as on paper: GDI's dotted pen is one pixel wide,
// its pattern in pixels, whatever it is asked for.
HPEN DashedPen(const LineShape& line, int dpi) {
  const LOGBRUSH brush{BS_SOLID, ColorOf(line.color), 0};
  const DWORD pattern[2] = {static_cast<DWORD>(PixelsAtDpi(3, dpi)),
                            static_cast<DWORD>(PixelsAtDpi(2, dpi))};
  return ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT,
                      static_cast<DWORD>(std::max(line.width, 1)), &brush, 2, pattern);
}

HFONT MakeFont(int height, const std::wstring& face) {
  LOGFONTW spec{};
  spec.lfHeight = -height;
  spec.lfWeight = FW_NORMAL;
  spec.lfCharSet = DEFAULT_CHARSET;
  spec.lfQuality = ANTIALIASED_QUALITY;
  lstrcpynW(spec.lfFaceName, face.c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&spec);
}

RECT Placed(const TextShape& text, SIZE extent) {
  const int left = AlignedStart(text.at.x, extent.cx, text.horizontal);
  const int top = AlignedStart(text.at.y, extent.cy, text.vertical);
  return {left, top, left + extent.cx, top + extent.cy};
}

SIZE ExtentOf(HDC dc, const std::wstring& text) {
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  return extent;
}

class Painter {
 public:
  Painter(HDC dc, const std::wstring& face, int dpi) : dc_(dc), face_(face), dpi_(dpi) {}

  void operator()(const LineShape& line) {
    const UniqueObject pen(line.dotted ? DashedPen(line, dpi_)
                                       : CreatePen(PS_SOLID, line.width, ColorOf(line.color)));
    const Selected selected(dc_, pen.get());
    MoveToEx(dc_, line.from.x, line.from.y, nullptr);
    LineTo(dc_, line.to.x, line.to.y);
  }

  void operator()(const DotShape& dot) {
    const UniqueObject brush(CreateSolidBrush(ColorOf(dot.color)));
    const Selected withBrush(dc_, brush.get());
    const Selected withPen(dc_, GetStockObject(NULL_PEN));
    const int r = dot.radius;
    // A null pen leaves the right and bottom edge out: one more pixel each way.
    Ellipse(dc_, dot.center.x - r, dot.center.y - r, dot.center.x + r + 2, dot.center.y + r + 2);
  }

  void operator()(const TextShape& text) {
    const std::wstring wide = ToUtf16(text.text);
    const Selected selected(dc_, Font(text.height));
    SetTextColor(dc_, ColorOf(text.color));
    const RECT at = Placed(text, ExtentOf(dc_, wide));
    TextOutW(dc_, at.left, at.top, wide.c_str(), static_cast<int>(wide.size()));
  }

 private:
  HFONT Font(int height) {
    UniqueObject& font = fonts_[height];
    if (!font) font.reset(MakeFont(height, face_));
    return static_cast<HFONT>(font.get());
  }

  HDC dc_;
  const std::wstring& face_;
  int dpi_;
  std::map<int, UniqueObject> fonts_;  // by height; outlives every selection
};

}  // namespace

RECT TextBounds(HDC dc, const TextShape& text, const std::wstring& face) {
  const UniqueObject font(MakeFont(text.height, face));
  const Selected selected(dc, font.get());
  return Placed(text, ExtentOf(dc, ToUtf16(text.text)));
}

void DrawShapes(HDC dc, const Drawing& drawing, const std::wstring& face) {
  const UniqueObject background(CreateSolidBrush(ColorOf(drawing.background)));
  const RECT all{0, 0, drawing.size.width, drawing.size.height};
  FillRect(dc, &all, static_cast<HBRUSH>(background.get()));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = GetTextColor(dc);
  {
    Painter painter(dc, face, drawing.size.dpi);
    for (const Shape& shape : drawing.shapes) std::visit(painter, shape);
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

}  // namespace ksv::win32
