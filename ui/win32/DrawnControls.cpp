#include "ui/win32/DrawnControls.h"

// After uxtheme.h, which it needs.
#include <vssym32.h>

#include <algorithm>
#include <string_view>

#include "ui/win32/NativeStyles.h"

namespace ksv::ui::win32 {
namespace {

UINT AlignFormat(Align align) {
  return AlignStyle(align, DT_LEFT, DT_CENTER, DT_RIGHT);
}

// What a static control of SS_LEFT, SS_RIGHT or SS_CENTER with SS_NOPREFIX draws its text with.
UINT StaticFormat(Align align) {
  return AlignFormat(align) | DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX;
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

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}

bool IsSpace(wchar_t c) {
  return IsBlank(c) || c == L'\r' || c == L'\n';
}

// How much of text begins a line of the given width: up to its last blank that fits; a word
// longer than the line breaks where it stops fitting, after one character at least; a line
// break ends it earlier.
size_t LineLength(HDC dc, std::wstring_view text, int width) {
  const size_t end = text.find_first_of(L"\r\n");
  const std::wstring_view line = text.substr(0, end);
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, line.data(), static_cast<int>(line.size()), width, &fit, nullptr,
                        &size);
  const size_t fits = static_cast<size_t>(fit);
  if (fits >= line.size()) return end == std::wstring_view::npos ? line.size() : end + 1;
  for (size_t i = fits + 1; i-- > 1;) {
    if (IsBlank(line[i - 1]) || (i < line.size() && IsBlank(line[i]))) return i;
  }
  return fits > 0 ? fits : 1;
}

std::wstring_view TrimStart(std::wstring_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::wstring_view TrimEnd(std::wstring_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

void DrawLine(HDC dc, std::wstring_view line, RECT area, UINT format) {
  DrawTextW(dc, line.data(), static_cast<int>(line.size()), &area,
            format | DT_SINGLELINE | DT_NOPREFIX);
}

// The lines that fit broken at blanks, the last one holding the rest cut with an ellipsis.
void DrawCut(HDC dc, const RECT& bounds, std::wstring_view text, Align align) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int lineHeight = metrics.tmHeight > 0 ? metrics.tmHeight : 1;
  const int width = bounds.right - bounds.left;
  const int lines = (bounds.bottom - bounds.top) / lineHeight;
  RECT area = bounds;
  for (int i = 1; i < lines && !text.empty(); ++i) {
    const size_t length = LineLength(dc, text, width);
    area.bottom = area.top + lineHeight;
    DrawLine(dc, TrimEnd(text.substr(0, length)), area, AlignFormat(align));
    text = TrimStart(text.substr(length));
    area.top = area.bottom;
  }
  area.bottom = bounds.bottom;
  DrawLine(dc, text, area, AlignFormat(align) | DT_END_ELLIPSIS);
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

bool LabelFits(HDC dc, const RECT& bounds, const std::wstring& text, Align align) {
  if (text.empty()) return true;
  const int width = bounds.right - bounds.left;
  // Most captions stand on one line with room to spare: measured once, without breaking.
  SIZE extent{};
  if (text.find_first_of(L"\t\r\n") == std::wstring::npos &&
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent) &&
      extent.cx <= width && extent.cy <= bounds.bottom - bounds.top) {
    return true;
  }
  RECT needed{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            StaticFormat(align) | DT_CALCRECT);
  return needed.right <= width && needed.bottom <= bounds.bottom - bounds.top;
}

void DrawLabel(HDC dc, HFONT font, const RECT& bounds, const std::wstring& text, Align align,
               bool cut, const CaptionColours& colours) {
  Canvas canvas(dc, font, bounds, colours);
  FillRect(dc, &bounds, colours.brush);
  if (cut) {
    DrawCut(dc, bounds, text, align);
    return;
  }
  RECT area = bounds;
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, StaticFormat(align));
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

UniqueFont ThemeCaptionFont(HTHEME theme) {
  if (!theme) return UniqueFont();
  HDC screen = GetDC(nullptr);
  LOGFONTW font{};
  const bool named =
      SUCCEEDED(GetThemeFont(theme, screen, BP_GROUPBOX, GBS_NORMAL, TMT_FONT, &font));
  ReleaseDC(nullptr, screen);
  return UniqueFont(named ? CreateFontIndirectW(&font) : nullptr);
}

}  // namespace ksv::ui::win32
