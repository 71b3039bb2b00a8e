#include "ui/win32/DrawnLayer.h"

#include <algorithm>

#include "platform/win32/Utf8.h"
#include "ui/win32/ControlPlacement.h"
#include "ui/win32/HighContrast.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

// The width of an etched edge.
constexpr int kEdge = 2;

const Control* FrameOf(const Control& control) {
  for (const Control* c = control.Parent(); c; c = c->Parent()) {
    if (c->Kind() == ControlKind::kFrame) return c;
  }
  return nullptr;
}

}  // namespace

void DrawnLayer::Plan(HWND window, const Form& form, int dpi) {
  window_ = window;
  std::vector<const Control*> frames;
  std::vector<const Control*> labels;
  for (const auto& control : form.Controls()) {
    if (!IsDrawn(control->Spec())) continue;
    (control->Kind() == ControlKind::kFrame ? frames : labels).push_back(control.get());
  }
  std::stable_sort(frames.begin(), frames.end(),
                   [](const Control* a, const Control* b) { return Depth(*a) < Depth(*b); });
  frames.insert(frames.end(), labels.begin(), labels.end());
  const auto boxes = LabelledBoxes(form);
  for (const Control* control : frames) {
    Item& item = items_.emplace_back();
    item.control = control;
    item.frame = FrameOf(*control);
    if (const auto box = boxes.find(control); box != boxes.end()) item.box = box->second;
  }
  RefreshAll(dpi);
}

void DrawnLayer::OpenTheme(int dpi) {
  // Under high contrast frames are drawn as classic group boxes, in the system's colours: a
  // visual style may keep colours of its own.
  buttonTheme_ = HighContrastOn() ? UniqueTheme() : OpenButtonTheme(dpi);
  themeCaptionFont_ = ThemeCaptionFont(buttonTheme_.Get());
  tips_.FitTo(dpi);
}

HFONT DrawnLayer::FontOf(const Control& control, int dpi) const {
  // A themed group box writes its caption in the theme's font.
  if (control.Kind() == ControlKind::kFrame && themeCaptionFont_) return themeCaptionFont_.Get();
  return fonts_.Get(control.Spec().font, dpi);
}

// Texts are measured in a memory DC: the window's own would ask Wine's server for its visible
// region, twice, every time.
void DrawnLayer::RefreshAll(int dpi) {
  const ksv::win32::UniqueDc dc(CreateCompatibleDC(nullptr));
  for (size_t i = 0; i < items_.size(); ++i) Refresh(i, dc.Get(), dpi);
}

void DrawnLayer::LineUpLabels(int dpi) {
  lineUpAnywhere_ = true;
  ksv::win32::UniqueDc dc;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!items_[i].awaitsBox) continue;
    if (!dc) dc.Reset(CreateCompatibleDC(nullptr));
    Refresh(i, dc.Get(), dpi);
  }
}

void DrawnLayer::RefreshWithin(const Control& container, int dpi) {
  ksv::win32::UniqueDc dc;
  for (size_t i = 0; i < items_.size(); ++i) {
    // A label on its box's line moves with the box, which a layout may move after the label.
    const bool boxWithin = items_[i].box && IsWithin(*items_[i].box, container);
    if (!IsWithin(*items_[i].control, container) && !boxWithin) continue;
    if (!dc) dc.Reset(CreateCompatibleDC(nullptr));
    Refresh(i, dc.Get(), dpi);
  }
}

void DrawnLayer::Refresh(size_t index, HDC dc, int dpi) {
  Item& item = items_[index];
  const Control& control = *item.control;
  const RECT at = PlaceOf(item, dc, dpi, item.awaitsBox);
  const bool showing = control.Showing();
  const bool moved = !EqualRect(&at, &item.at);
  const bool shownChanged = showing != item.showing;
  const bool textChanged = item.text != control.Text();
  if (!moved && !shownChanged && !textChanged) return;
  if (moved || shownChanged) {
    if (item.showing) InvalidateItem(item, item.at, false, dc, dpi);
    if (showing) InvalidateItem(item, at, false, dc, dpi);
  } else if (showing) {
    InvalidateItem(item, at, true, dc, dpi);
  }
  item.at = at;
  item.showing = showing;
  if (textChanged) item.text = control.Text();
  if (control.Kind() == ControlKind::kLabel) {
    // The whole text shows in a tooltip wherever the label cuts it.
    const std::wstring text = ToUtf16(item.text);
    const HGDIOBJ old = SelectObject(dc, FontOf(control, dpi));
    const bool wasCut = item.cut;
    item.cut = showing && !LabelFits(dc, at, text);
    SelectObject(dc, old);
    if (item.cut) {
      tips_.Set(window_, index, at, text);
    } else {
      tips_.Remove(window_, index);
    }
    if (showCutText_ && (item.cut || wasCut)) ShowCutText();
  }
  if (shownChanged) Tell(item, showing ? ItemChange::kShown : ItemChange::kHidden);
  if (textChanged && showing) Tell(item, ItemChange::kText);
}

RECT DrawnLayer::PlaceOf(const Item& item, HDC dc, int dpi, bool& awaitsBox) {
  RECT at = PixelBounds(*item.control, dpi);
  awaitsBox = false;
  // A hidden label's line waits until it shows: its box may have no window before then.
  if (!item.box || !item.control->Showing()) return at;
  const HWND boxWindow = windowOf_ ? windowOf_(*item.box) : nullptr;
  // Before the window first shows, its boxes are made just before it does (LineUpLabels):
  // measured on them then, rather than on boxes made and destroyed for it now.
  if (!boxWindow && !lineUpAnywhere_) {
    awaitsBox = true;
    return at;
  }
  const HGDIOBJ old = SelectObject(dc, FontOf(*item.control, dpi));
  const int drop = LineUpDrop(dc, *item.control, *item.box, boxWindow, window_,
                              fonts_.Get(item.box->Spec().font, dpi), boxBaselines_, dpi);
  SelectObject(dc, old);
  OffsetRect(&at, 0, drop);
  return at;
}

void DrawnLayer::Tell(const Item& item, ItemChange change) const {
  if (listener_) listener_(item, change);
}

void DrawnLayer::InvalidateItem(const Item& item, const RECT& at, bool captionOnly, HDC dc,
                                int dpi) {
  if (item.control->Kind() != ControlKind::kFrame) {
    InvalidateLater(at);
    return;
  }
  // A frame's inside is its children's and the form's: only its edge and caption are its own.
  const int band = FrameCaptionHeight(dc, FontOf(*item.control, dpi));
  InvalidateLater({at.left, at.top, at.right, std::min(at.top + band, at.bottom)});
  if (captionOnly) return;
  InvalidateLater({at.left, at.top, std::min(at.left + kEdge, at.right), at.bottom});
  InvalidateLater({std::max(at.right - kEdge, at.left), at.top, at.right, at.bottom});
  InvalidateLater({at.left, std::max(at.bottom - kEdge, at.top), at.right, at.bottom});
}

void DrawnLayer::InvalidateLater(const RECT& area) {
  if (!IsRectEmpty(&area)) unpainted_.push_back(area);
}

void DrawnLayer::InvalidateSaved() {
  if (unpainted_.empty() || !window_) return;
  // A hidden window is painted whole when it shows.
  if (!IsWindowVisible(window_)) {
    unpainted_.clear();
    return;
  }
  HRGN all = CreateRectRgnIndirect(&unpainted_.front());
  HRGN one = CreateRectRgn(0, 0, 0, 0);
  for (auto area = unpainted_.begin() + 1; area != unpainted_.end(); ++area) {
    SetRectRgn(one, area->left, area->top, area->right, area->bottom);
    CombineRgn(all, all, one, RGN_OR);
  }
  InvalidateRgn(window_, all, TRUE);
  DeleteObject(one);
  DeleteObject(all);
  unpainted_.clear();
}

void DrawnLayer::Paint(HDC dc, const RECT& area, int dpi) const {
  for (const Item& item : items_) {
    RECT overlap{};
    if (!item.showing || !IntersectRect(&overlap, &item.at, &area)) continue;
    const Control& control = *item.control;
    const std::wstring text = ToUtf16(item.text);
    if (control.Kind() == ControlKind::kFrame) {
      DrawFrame(dc, buttonTheme_.Get(), FontOf(control, dpi), item.at, text, colours_.Of(control));
    } else {
      DrawLabel(dc, FontOf(control, dpi), item.at, text, control.Spec().align, item.cut,
                colours_.Of(control));
    }
  }
}

void DrawnLayer::ShowCutText() {
  showCutText_ = true;
  for (const Item& item : items_) {
    if (item.showing && item.cut) {
      tips_.Track(window_, item.at, ToUtf16(item.text));
      return;
    }
  }
  tips_.Untrack(window_);
}

void DrawnLayer::HideCutText() {
  showCutText_ = false;
  tips_.Untrack(window_);
}

std::vector<const DrawnLayer::Item*> DrawnLayer::VisibleItems() const {
  std::vector<const Item*> visible;
  for (const Item& item : items_) {
    if (item.showing) visible.push_back(&item);
  }
  return visible;
}

}  // namespace ksv::ui::win32
