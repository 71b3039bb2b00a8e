#include "ui/win32/FormColours.h"

#include "ui/win32/HighContrast.h"

namespace ksv::ui::win32 {

void FormColours::Open(const FormSpec& spec) {
  if (const auto& color = spec.backColor) {
    back_ = RGB(color->red, color->green, color->blue);
    background_.Reset(CreateSolidBrush(back_));
  }
}

CaptionColours FormColours::Of(const Control& control) const {
  CaptionColours colours{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_3DFACE),
                         GetSysColorBrush(COLOR_3DFACE)};
  // Under high contrast only the system's colours are read: a link in its colour for links.
  if ((control.Spec().foreColor || background_) && HighContrastOn()) {
    if (control.Spec().handCursor) colours.text = GetSysColor(COLOR_HOTLIGHT);
    return colours;
  }
  if (const auto& color = control.Spec().foreColor) {
    colours.text = RGB(color->red, color->green, color->blue);
  }
  if (background_) {
    colours.back = back_;
    colours.brush = background_.Get();
  }
  return colours;
}

bool FormColours::FillBackground(HDC dc, const RECT& area) const {
  if (!background_ || HighContrastOn()) return false;
  FillRect(dc, &area, background_.Get());
  return true;
}

}  // namespace ksv::ui::win32
