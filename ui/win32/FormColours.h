#pragma once
// The colours of a form's captions and background: as DefWindowProc answers WM_CTLCOLORSTATIC,
// then the control's and the form's own colours. Shared by what the form draws and by its
// links, which lie on the same background. Under high contrast the system's colours only.

#include <windows.h>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/win32/DrawnControls.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {

class FormColours {
 public:
  // Makes the background brush of a form that has a colour of its own.
  void Open(const FormSpec& spec);
  CaptionColours Of(const Control& control) const;
  // Paints the form's own colour; false for a form without one or under high contrast, which
  // the system erases.
  bool FillBackground(HDC dc, const RECT& area) const;

 private:
  ksv::win32::UniqueBrush background_;
  COLORREF back_ = 0;
};

}  // namespace ksv::ui::win32
