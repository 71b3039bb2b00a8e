#include "platform/win32/GdiDrawing.h"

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

class Painter {
 public:
  Painter(HDC dc, const std::wstring& face) : dc_(dc), face_(face) {}

  void operator()(const LineShape& line) {
    // A dotted pen of GDI is one pixel wide whatever it is asked for.
    const UniqueObject pen(CreatePen(line.dotted ? PS_DOT : PS_SOLID, line.dotted ? 1 : line.width,
                                     ColorOf(line.color)));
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
    SIZE extent{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &extent);
    SetTextColor(dc_, ColorOf(text.color));
    TextOutW(dc_, Start(text.at.x, extent.cx, text.horizontal),
             Start(text.at.y, extent.cy, text.vertical), wide.c_str(),
             static_cast<int>(wide.size()));
  }

 private:
  static int Start(int at, int length, TextAlign align) {
    switch (align) {
      case TextAlign::kCenter:
        return at - length / 2;
      case TextAlign::kEnd:
        return at - length;
      case TextAlign::kStart:
        break;
    }
    return at;
  }

  HFONT Font(int height) {
    UniqueObject& font = fonts_[height];
    if (!font) {
      LOGFONTW spec{};
      spec.lfHeight = -height;
      spec.lfWeight = FW_NORMAL;
      spec.lfCharSet = DEFAULT_CHARSET;
      spec.lfQuality = ANTIALIASED_QUALITY;
      lstrcpynW(spec.lfFaceName, face_.c_str(), LF_FACESIZE);
      font.reset(CreateFontIndirectW(&spec));
    }
    return static_cast<HFONT>(font.get());
  }

  HDC dc_;
  const std::wstring& face_;
  std::map<int, UniqueObject> fonts_;  // by height; outlives every selection
};

}  // namespace

void DrawShapes(HDC dc, const Drawing& drawing, const std::wstring& face) {
  const UniqueObject background(CreateSolidBrush(ColorOf(drawing.background)));
  const RECT all{0, 0, drawing.size.width, drawing.size.height};
  FillRect(dc, &all, static_cast<HBRUSH>(background.get()));
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = GetTextColor(dc);
  {
    Painter painter(dc, face);
    for (const Shape& shape : drawing.shapes) std::visit(painter, shape);
  }
  SetTextColor(dc, oldColor);
  SetBkMode(dc, oldMode);
}

}  // namespace ksv::win32
