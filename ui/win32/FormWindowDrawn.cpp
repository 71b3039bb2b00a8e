// The frames and labels that a form window draws itself, and the accessible names of its
// boxes, which those labels give.

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include "platform/win32/Utf8.h"
#include "ui/NameLabel.h"
#include "ui/win32/AccessibleBox.h"
#include "ui/win32/FormWindow.h"
#include "ui/win32/HighContrast.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

// The width of an etched edge.
constexpr int kEdge = 2;

}  // namespace

HFONT FormWindow::FontOf(const Control& control) const {
  // A themed group box writes its caption in the theme's font.
  if (control.Kind() == ControlKind::kFrame && themeCaptionFont_) return themeCaptionFont_.Get();
  return host_.Fonts().Get(control.Spec().font, dpi_);
}

void FormWindow::OpenTheme() {
  // Under high contrast frames are drawn as classic group boxes, in the system's colours: a
  // visual style may keep colours of its own.
  buttonTheme_ = HighContrastOn() ? UniqueTheme() : OpenButtonTheme(dpi_);
  themeCaptionFont_ = ThemeCaptionFont(buttonTheme_.Get());
}

bool FormWindow::OwnColours() const {
  return !HighContrastOn();
}

void FormWindow::OnColoursChanged() {
  // High contrast may have come or gone: every colour of our own is chosen again.
  ForgetHighContrast();
  OpenTheme();
  RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

CaptionColours FormWindow::ColoursOf(const Control& control) const {
  // As DefWindowProc answers WM_CTLCOLORSTATIC, then the control's and the form's own colours.
  CaptionColours colours{GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_3DFACE),
                         GetSysColorBrush(COLOR_3DFACE)};
  const bool ownColours = control.Spec().foreColor || form_->Spec().backColor;
  // Under high contrast only the system's colours are read: a link in its colour for links.
  if (ownColours && !OwnColours()) {
    if (control.Spec().handCursor) colours.text = GetSysColor(COLOR_HOTLIGHT);
    return colours;
  }
  if (const auto& color = control.Spec().foreColor) {
    colours.text = RGB(color->red, color->green, color->blue);
  }
  if (const auto& back = form_->Spec().backColor; back && background_) {
    colours.back = RGB(back->red, back->green, back->blue);
    colours.brush = background_.Get();
  }
  return colours;
}

void FormWindow::RefreshDrawn(size_t index, HDC dc) {
  const Control& control = ControlAt(index);
  Native& native = natives_[index];
  const RECT at = PixelBounds(control);
  const bool showing = control.Showing();
  const bool moved = !EqualRect(&at, &native.drawnAt);
  const bool shownChanged = showing != native.drawnShowing;
  const bool textChanged = native.drawnText != control.Text();
  if (!moved && !shownChanged && !textChanged) return;
  if (moved || shownChanged) {
    if (native.drawnShowing) InvalidateDrawn(index, native.drawnAt, false, dc);
    if (showing) InvalidateDrawn(index, at, false, dc);
  } else if (showing) {
    InvalidateDrawn(index, at, true, dc);
  }
  native.drawnAt = at;
  native.drawnShowing = showing;
  if (textChanged) native.drawnText = control.Text();
  NotifyDrawnChange(index, shownChanged, textChanged);
  if (control.Kind() != ControlKind::kLabel) return;
  // The whole text shows in a tooltip wherever the label cuts it.
  const std::wstring text = ToUtf16(native.drawnText);
  const HGDIOBJ old = SelectObject(dc, FontOf(control));
  native.cut = showing && !LabelFits(dc, at, text, control.Spec().align);
  SelectObject(dc, old);
  if (native.cut) {
    tips_.Set(hwnd_, index, at, text);
  } else {
    tips_.Remove(hwnd_, index);
  }
}

void FormWindow::InvalidateDrawn(size_t index, const RECT& at, bool captionOnly, HDC dc) {
  const Control& control = ControlAt(index);
  if (control.Kind() != ControlKind::kFrame) {
    InvalidateLater(at);
    return;
  }
  // A frame's inside is its children's and the form's: only its edge and caption are its own.
  const int band = FrameCaptionHeight(dc, FontOf(control));
  InvalidateLater({at.left, at.top, at.right, std::min(at.top + band, at.bottom)});
  if (captionOnly) return;
  InvalidateLater({at.left, at.top, std::min(at.left + kEdge, at.right), at.bottom});
  InvalidateLater({std::max(at.right - kEdge, at.left), at.top, at.right, at.bottom});
  InvalidateLater({at.left, std::max(at.bottom - kEdge, at.top), at.right, at.bottom});
}

void FormWindow::InvalidateLater(const RECT& area) {
  if (!IsRectEmpty(&area)) unpainted_.push_back(area);
}

void FormWindow::InvalidateSaved() {
  if (unpainted_.empty() || !hwnd_) return;
  HRGN all = CreateRectRgnIndirect(&unpainted_.front());
  HRGN one = CreateRectRgn(0, 0, 0, 0);
  for (auto area = unpainted_.begin() + 1; area != unpainted_.end(); ++area) {
    SetRectRgn(one, area->left, area->top, area->right, area->bottom);
    CombineRgn(all, all, one, RGN_OR);
  }
  InvalidateRgn(hwnd_, all, TRUE);
  DeleteObject(one);
  DeleteObject(all);
  unpainted_.clear();
}

void FormWindow::PaintDrawn(HDC dc, const RECT& area) {
  for (size_t i : drawOrder_) {
    const Native& native = natives_[i];
    RECT overlap{};
    if (!native.drawnShowing || !IntersectRect(&overlap, &native.drawnAt, &area)) continue;
    const Control& control = ControlAt(i);
    const std::wstring text = ToUtf16(native.drawnText);
    if (control.Kind() == ControlKind::kFrame) {
      DrawFrame(dc, buttonTheme_.Get(), FontOf(control), native.drawnAt, text, ColoursOf(control));
    } else {
      DrawLabel(dc, FontOf(control), native.drawnAt, text, control.Spec().align, native.cut,
                ColoursOf(control));
    }
  }
}

void FormWindow::OnPaint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  if (!dc) return;
  PaintDrawn(dc, paint.rcPaint);
  EndPaint(hwnd_, &paint);
}

void FormWindow::OnPrintClient(HDC dc, LPARAM what) {
  if (what & PRF_ERASEBKGND) SendMessageW(hwnd_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  // Every themed button asks for the form's picture behind it as it paints, through a DC cut
  // down to its own rectangle: draw only what falls inside, not every label of the form.
  RECT area{};
  if (GetClipBox(dc, &area) == ERROR) GetClientRect(hwnd_, &area);
  PaintDrawn(dc, area);
}

LRESULT FormWindow::OnBoxObjectQuery(HWND box, WPARAM flags) const {
  const Control* control = form_ ? ControlOf(box) : nullptr;
  if (!control) return 0;
  BoxReading reading;
  switch (control->Kind()) {
    case ControlKind::kListBox:
      // Drawn by the form, without strings of its own: the model has its entries.
      reading.entries = [box](long index) { return EntryText(box, index); };
      break;
    case ControlKind::kPicture:
      reading.role = ROLE_SYSTEM_GRAPHIC;
      reading.name = [box] { return ReadText(box, &Control::ReadName); };
      reading.description = [box] { return ReadText(box, &Control::ReadDescription); };
      return NamedClientObject(box, flags, std::move(reading));
    case ControlKind::kLabel:
      reading.role = ROLE_SYSTEM_LINK;  // the only label with a window
      return NamedClientObject(box, flags, std::move(reading));
    default:
      // A name of the program's own, where no label names it.
      if (!control->ReadName().empty()) {
        reading.name = [box] { return ReadText(box, &Control::ReadName); };
        return NamedClientObject(box, flags, std::move(reading));
      }
      if (!NameLabelOf(*control)) return 0;
      break;
  }
  reading.name = [box] { return BoxName(box); };
  return NamedClientObject(box, flags, std::move(reading));
}

std::optional<std::wstring> FormWindow::ReadText(HWND child,
                                                 const std::string& (Control::*part)() const) {
  const FormWindow* self = FormOfChild(child);
  const Control* control = self ? self->ControlOf(child) : nullptr;
  if (!control || (control->*part)().empty()) return std::nullopt;
  return ToUtf16((control->*part)());
}

std::optional<std::wstring> FormWindow::EntryText(HWND list, long index) {
  const FormWindow* self = FormOfChild(list);
  const Control* control = self ? self->ControlOf(list) : nullptr;
  if (!control || index < 0 || static_cast<size_t>(index) >= control->Entries().size()) {
    return std::nullopt;
  }
  return ToUtf16(control->Entries()[static_cast<size_t>(index)]);
}

const FormWindow* FormWindow::FormOfChild(HWND child) {
  // Asked from the reader's side at any time later: the child or its form may be gone.
  HWND parent = IsWindow(child) ? GetParent(child) : nullptr;
  wchar_t className[32] = {};
  if (!parent || !GetClassNameW(parent, className, 32) || lstrcmpW(className, kClassName) != 0) {
    return nullptr;
  }
  const FormWindow* self = Of(parent);
  return self && self->form_ ? self : nullptr;
}

std::optional<std::wstring> FormWindow::BoxName(HWND box) {
  const FormWindow* self = FormOfChild(box);
  const Control* control = self ? self->ControlOf(box) : nullptr;
  const Control* label = control ? NameLabelOf(*control) : nullptr;
  if (!label) return std::nullopt;
  return ToUtf16(label->Text());
}

}  // namespace ksv::ui::win32
