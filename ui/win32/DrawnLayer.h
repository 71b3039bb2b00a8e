#pragma once
// The frames and labels (not links) that a form window draws itself, beneath its children:
// their order, what each showed when it was last brought in step with the model, the repaint
// that changes need, saved up and handed to Windows in one piece, the tooltips of cut labels,
// and the theme that draws the frames. How each is drawn is DrawnControls.h.
//
// For readers of the screen it lists what shows (VisibleItems) and tells a listener each time
// an item's text changes or it shows or hides.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/win32/DrawnControls.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/FormColours.h"
#include "ui/win32/LabelLineUp.h"
#include "ui/win32/LabelTips.h"

namespace ksv::ui::win32 {

class DrawnLayer {
 public:
  // One drawn control as it was drawn last.
  struct Item {
    const Control* control = nullptr;
    const Control* frame = nullptr;  // the innermost frame that holds it; null for none
    const Control* box = nullptr;    // the box a label names, on whose line it stands
    std::string text;
    RECT at{};  // where it draws: a label that names a box moved onto the box's line
    bool showing = false;
    bool cut = false;  // a label whose text did not fit, shown whole in a tooltip
    bool awaitsBox = false;  // placed off its box's line until the box has its window
  };
  enum class ItemChange { kText, kShown, kHidden };
  using Listener = std::function<void(const Item& item, ItemChange change)>;
  // The window of a control, null while it has none.
  using WindowFinder = std::function<HWND(const Control& control)>;

  DrawnLayer(FontCache& fonts, const FormColours& colours) : fonts_(fonts), colours_(colours) {}

  // The drawn controls of the form in the window: the frames from the outermost in, then the
  // labels, each drawn over what comes before it.
  void Plan(HWND window, const Form& form, int dpi);
  // The theme, and the font it gives frame captions, at the window's DPI.
  void OpenTheme(int dpi);
  // The font a drawn control writes its text in.
  HFONT FontOf(const Control& control, int dpi) const;

  // Each item brought in step with the model, the whole layer or what lies within a container,
  // saving up the repaint of what changed; a label on the line of a box within a container is
  // within it too.
  void RefreshAll(int dpi);
  void RefreshWithin(const Control& container, int dpi);
  // Each label placed off its box's line, put on it: called once the boxes that show have their
  // windows, before the window first shows; from then on a box without a window yet is
  // measured on one made for the measure.
  void LineUpLabels(int dpi);
  void InvalidateSaved();

  void Paint(HDC dc, const RECT& area, int dpi) const;
  // The whole text of the first label that shows cut, in a tooltip just below it until
  // HideCutText, following its changes meanwhile: for a user on the keyboard, whose pointer
  // never comes over it.
  void ShowCutText();
  void HideCutText();
  // Ends the tooltips, while the window that owns them still stands.
  void Close() { tips_ = LabelTips(); }

  // The items that show, in drawing order.
  std::vector<const Item*> VisibleItems() const;
  void SetListener(Listener listener) { listener_ = std::move(listener); }
  // Where a label's box has its own window already, its line is measured there.
  void SetWindowFinder(WindowFinder finder) { windowOf_ = std::move(finder); }

 private:
  void Refresh(size_t item, HDC dc, int dpi);
  void InvalidateItem(const Item& item, const RECT& at, bool captionOnly, HDC dc, int dpi);
  void InvalidateLater(const RECT& area);
  void Tell(const Item& item, ItemChange change) const;
  RECT PlaceOf(const Item& item, HDC dc, int dpi, bool& awaitsBox);

  FontCache& fonts_;
  const FormColours& colours_;
  HWND window_ = nullptr;
  std::vector<Item> items_;  // in drawing order
  LabelTips tips_;
  std::vector<RECT> unpainted_;
  UniqueTheme buttonTheme_;      // draws the frames when the system has a visual style
  ksv::win32::UniqueFont themeCaptionFont_;  // of the frames, when the theme names one
  BoxBaselines boxBaselines_;
  bool showCutText_ = false;  // between ShowCutText and HideCutText
  Listener listener_;
  WindowFinder windowOf_;
  bool lineUpAnywhere_ = false;  // from LineUpLabels on
};

}  // namespace ksv::ui::win32
