#pragma once
// A label that names a one-line text box or a combo box writes its text on the line of the
// box's text: its baseline on the pixel row of the box's, at every DPI. The label's rectangle
// comes from the layout in twips; the box's text stands below its edge and the edit field's own
// inset, which do not grow with the DPI as the twips do, and the two fonts' ascents grow apart.
// So the label's text moves by the difference, measured on the system's own controls.

#include <windows.h>

#include <map>
#include <optional>
#include <tuple>

#include "ui/Control.h"
#include "ui/Form.h"

namespace ksv::ui::win32 {

// The labels of the form that name a one-line text box or a combo box, each with its box.
std::map<const Control*, const Control*> LabelledBoxes(const Form& form);

class BoxBaselines {
 public:
  // The row of the text's baseline in a one-line text box or a combo box of this size and
  // font, in pixels below the top of its window; nullopt when none could be made to measure.
  // Measured on `made`, the box's own window, where it has that size and font; otherwise on a
  // hidden box made for it, which under Wine costs milliseconds at the start.
  std::optional<int> Inside(HWND form, ControlKind kind, HFONT font, SIZE size,
                            HWND made = nullptr);

 private:
  std::map<std::tuple<ControlKind, HFONT, LONG, LONG>, int> measured_;
};

// How far the label's text must move down (up when negative) to stand on the line of the box
// it names, with the label's font selected in `dc`; 0 when the box cannot be measured.
// `boxWindow` is the box's own window, or null while it has none.
int LineUpDrop(HDC dc, const Control& label, const Control& box, HWND boxWindow, HWND form,
               HFONT boxFont, BoxBaselines& baselines, int dpi);

}  // namespace ksv::ui::win32
