#include "ui/win32/DrawnControls.h"

// After uxtheme.h, which it needs.
#include <vssym32.h>

#include <algorithm>
#include <string_view>

#include "ui/win32/NativeStyles.h"
#include "ui/win32/TextWrap.h"

namespace ksv::ui::win32 {
namespace {

UINT AlignFormat(Align align) {
  return AlignStyle(align, DT_LEFT, DT_CENTER, DT_RIGHT);
}

// Selects the font and colours, clipped to the rectangle, for as long as it lives.
class Canvas {
 public:
  Canvas(HDC dc, HFONT font, const RECT& clip, const CaptionColours& colours)
      : dc_(dc), saved_(SaveDC(dc)) {
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    SelectObject(dc, font);
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.back);
    SetBkMode(dc, OPAQUE);
  }
  ~Canvas() { RestoreDC(dc_, saved_); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// The lines that fit, the last one holding the rest cut with an ellipsis.
void DrawCut(HDC dc, const RECT& bounds, std::wstring_view text, Align align) {
  const auto room =
      static_cast<size_t>(std::max<LONG>(1, (bounds.bottom - bounds.top) / LineHeightOf(dc)));
  std::vector<WrappedLine> lines = WrapAtBlanks(dc, text, bounds.right - bounds.left);
  if (lines.size() > room) {
    const size_t rest = static_cast<size_t>(lines[room - 1].text.data() - text.data());
    lines.resize(room);
    lines.back() = {text.substr(rest), true};
  }
  DrawWrapped(dc, bounds, lines, AlignFormat(align));
}

// Where a group box's caption stands: 8 pixels in from its left, on its top.
RECT CaptionRect(HDC dc, const RECT& bounds, const std::wstring& caption, UINT format) {
  RECT text{0, 0, bounds.right - bounds.left - 14, 0};
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, format | DT_CALCRECT);
  OffsetRect(&text, bounds.left + 8, bounds.top);
  return text;
}

constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_NOCLIP | DT_LEFT;

// As a themed group box draws itself: the theme's frame half a line down, the caption over it
// on the background.
void DrawThemedFrame(HDC dc, HTHEME theme, const RECT& bounds, const std::wstring& caption,
                     HBRUSH brush) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT frame = bounds;
  frame.top += metrics.tmHeight / 2 - 1;
  const RECT text = caption.empty() ? RECT{} : CaptionRect(dc, bounds, caption, kCaptionFormat);
  const int saved = SaveDC(dc);
  ExcludeClipRect(dc, text.left, text.top, text.right, text.bottom);
  RECT content{};
  GetThemeBackgroundContentRect(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, &content);
  ExcludeClipRect(dc, content.left, content.top, content.right, content.bottom);
  DrawThemeBackground(theme, dc, BP_GROUPBOX, GBS_NORMAL, &frame, nullptr);
  RestoreDC(dc, saved);
  if (caption.empty()) return;
  FillRect(dc, &text, brush);
  DrawThemeText(theme, dc, BP_GROUPBOX, GBS_NORMAL, caption.c_str(),
                static_cast<int>(caption.size()), kCaptionFormat, 0, &text);
}

}  // namespace

UniqueTheme OpenButtonTheme(int dpi) {
  // Buttons are themed only in a program that asks for version 6 of the common controls in
  // its manifest, which then makes "Button" a class of its own.
  ACTCTX_SECTION_KEYED_DATA redirected{};
  redirected.cbSize = sizeof redirected;
  if (!IsThemeActive() || !IsAppThemed() ||
      !FindActCtxSectionStringW(0, nullptr, ACTIVATION_CONTEXT_SECTION_WINDOW_CLASS_REDIRECTION,
                                L"Button", &redirected)) {
    return UniqueTheme();
  }
  using OpenForDpi = HTHEME(WINAPI*)(HWND, LPCWSTR, UINT);
  // Windows 10 has it; without, the theme is that of the system's DPI.
  static const auto openForDpi = [] {
    const HMODULE uxtheme = GetModuleHandleW(L"uxtheme.dll");
    const FARPROC address = uxtheme ? GetProcAddress(uxtheme, "OpenThemeDataForDpi") : nullptr;
    return reinterpret_cast<OpenForDpi>(reinterpret_cast<void (*)()>(address));
  }();
  if (openForDpi) return UniqueTheme(openForDpi(nullptr, L"Button", static_cast<UINT>(dpi)));
  return UniqueTheme(OpenThemeData(nullptr, L"Button"));
}

bool LabelFits(HDC dc, const RECT& bounds, const std::wstring& text) {
  if (text.empty()) return true;
  const int width = bounds.right - bounds.left;
  // Most captions stand on one line with room to spare: measured once, without breaking.
  SIZE extent{};
  if (text.find_first_of(L"\t\r\n") == std::wstring::npos &&
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent) &&
      extent.cx <= width && extent.cy <= bounds.bottom - bounds.top) {
    return true;
  }
  const std::vector<WrappedLine> lines = WrapAtBlanks(dc, text, width);
  return std::none_of(lines.begin(), lines.end(),
                      [](const WrappedLine& line) { return line.shortened; }) &&
         static_cast<int>(lines.size()) * LineHeightOf(dc) <= bounds.bottom - bounds.top;
}

void DrawLabel(HDC dc, HFONT font, const RECT& bounds, const std::wstring& text, Align align,
               bool cut, const CaptionColours& colours) {
  Canvas canvas(dc, font, bounds, colours);
  FillRect(dc, &bounds, colours.brush);
  if (cut) {
    DrawCut(dc, bounds, text, align);
    return;
  }
  DrawWrapped(dc, bounds, WrapAtBlanks(dc, text, bounds.right - bounds.left), AlignFormat(align));
}

void DrawFrame(HDC dc, HTHEME theme, HFONT font, const RECT& bounds, const std::wstring& caption,
               const CaptionColours& colours) {
  Canvas canvas(dc, font, bounds, colours);
  if (theme) {
    DrawThemedFrame(dc, theme, bounds, caption, colours.brush);
    return;
  }
  // As a classic group box: the etched edge half a line down, the caption over it, on the
  // background with a pixel to its left, right and below.
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  RECT edge = bounds;
  edge.top += metrics.tmHeight / 2 - 1;
  DrawEdge(dc, &edge, EDGE_ETCHED, BF_RECT);
  if (caption.empty()) return;
  RECT text = CaptionRect(dc, bounds, caption, kCaptionFormat);
  RECT behind{text.left - 1, text.top, text.right + 1, text.bottom + 1};
  FillRect(dc, &behind, colours.brush);
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, kCaptionFormat);
}

int FrameCaptionHeight(HDC dc, HFONT font) {
  const HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  return metrics.tmHeight + 2;
}

ksv::win32::UniqueFont ThemeCaptionFont(HTHEME theme) {
  if (!theme) return ksv::win32::UniqueFont();
  HDC screen = GetDC(nullptr);
  LOGFONTW font{};
  const bool named =
      SUCCEEDED(GetThemeFont(theme, screen, BP_GROUPBOX, GBS_NORMAL, TMT_FONT, &font));
  ReleaseDC(nullptr, screen);
  return ksv::win32::UniqueFont(named ? CreateFontIndirectW(&font) : nullptr);
}

}  // namespace ksv::ui::win32
