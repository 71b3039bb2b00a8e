#include "ui/win32/LabelLineUp.h"

#include "ui/NameLabel.h"
#include "ui/win32/ControlPlacement.h"
#include "ui/win32/Handles.h"

namespace ksv::ui::win32 {
namespace {

int Ascent(HDC dc) {
  TEXTMETRICW metrics{};
  return GetTextMetricsW(dc, &metrics) ? metrics.tmAscent : 0;
}

// A hidden box made as the text boxes are, with the same edge and styles, asked where it
// writes: below its edge, at the top of its formatting rectangle.
std::optional<int> MeasureInside(HWND form, HFONT font, SIZE size) {
  const UniqueHwnd probe(CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | ES_AUTOHSCROLL,
                                           0, 0, size.cx, size.cy, form, nullptr,
                                           GetModuleHandleW(nullptr), nullptr));
  if (!probe) return std::nullopt;
  SendMessageW(probe.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  RECT window{};
  GetWindowRect(probe.Get(), &window);
  POINT client{0, 0};
  ClientToScreen(probe.Get(), &client);
  RECT format{};
  SendMessageW(probe.Get(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const UniqueDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ old = SelectObject(dc.Get(), font);
  const int ascent = Ascent(dc.Get());
  SelectObject(dc.Get(), old);
  return client.y - window.top + format.top + ascent;
}

}  // namespace

std::map<const Control*, const Control*> LabelledBoxes(const Form& form) {
  std::map<const Control*, const Control*> boxes;
  for (const auto& control : form.Controls()) {
    if (control->Kind() != ControlKind::kTextBox || control->Spec().multiLine) continue;
    if (const Control* label = NameLabelOf(*control)) boxes.emplace(label, control.get());
  }
  return boxes;
}

std::optional<int> BoxBaselines::Inside(HWND form, HFONT font, SIZE size) {
  const auto key = std::make_tuple(font, size.cx, size.cy);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  const std::optional<int> inside = MeasureInside(form, font, size);
  if (inside) measured_.emplace(key, *inside);
  return inside;
}

int LineUpDrop(HDC dc, const Control& label, const Control& box, HWND form, HFONT boxFont,
               BoxBaselines& baselines, int dpi) {
  if (!form) return 0;
  const RECT at = PixelBounds(box, dpi);
  const std::optional<int> inside =
      baselines.Inside(form, boxFont, {at.right - at.left, at.bottom - at.top});
  if (!inside) return 0;
  return at.top + *inside - (PixelBounds(label, dpi).top + Ascent(dc));
}

}  // namespace ksv::ui::win32
