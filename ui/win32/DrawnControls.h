#pragma once
// Labels and frames that a form draws in its own paint rather than as windows of their own,
// each as a static control and a group box draw themselves. A label whose text does not fit is
// cut with an ellipsis at its end instead, on its one line or on the last line it holds.

#include <windows.h>
// After windows.h, which it needs.
#include <uxtheme.h>

#include <string>

#include "ui/Control.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

// The form draws it: a frame, or a label that is no link.
inline bool IsDrawn(const ControlSpec& spec) {
  return spec.kind == ControlKind::kFrame || (spec.kind == ControlKind::kLabel && !spec.handCursor);
}

// What WM_CTLCOLORSTATIC would give the control's window.
struct CaptionColours {
  COLORREF text = 0;
  COLORREF back = 0;
  HBRUSH brush = nullptr;
};

struct ThemeCloser {
  void operator()(HTHEME theme) const noexcept { CloseThemeData(theme); }
};
using UniqueTheme = ksv::win32::Unique<HTHEME, ThemeCloser>;

// The visual style's theme of buttons, which draws group boxes, at the given DPI; null when
// the system draws classic controls.
UniqueTheme OpenButtonTheme(int dpi);

// Whether the text fits in the rectangle, broken into lines at its blanks (TextWrap.h), each
// word whole. The font is selected into dc.
bool LabelFits(HDC dc, const RECT& bounds, const std::wstring& text);

// cut: LabelFits said no.
void DrawLabel(HDC dc, HFONT font, const RECT& bounds, const std::wstring& text, Align align,
               bool cut, const CaptionColours& colours);
// The font that the theme gives group box captions, when it names one.
ksv::win32::UniqueFont ThemeCaptionFont(HTHEME theme);

// theme: from OpenButtonTheme, or null; font: the theme's caption font where it has one.
void DrawFrame(HDC dc, HTHEME theme, HFONT font, const RECT& bounds, const std::wstring& caption,
               const CaptionColours& colours);

// The band at the top of a frame that its caption may cover, in pixels.
int FrameCaptionHeight(HDC dc, HFONT font);

}  // namespace ksv::ui::win32
