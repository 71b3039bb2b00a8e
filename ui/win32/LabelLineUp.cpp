#include "ui/win32/LabelLineUp.h"

#include "ui/NameLabel.h"
#include "ui/win32/ControlPlacement.h"
#include "platform/win32/Handles.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::UniqueDc;
using ksv::win32::UniqueHwnd;

int Ascent(HDC dc) {
  TEXTMETRICW metrics{};
  return GetTextMetricsW(dc, &metrics) ? metrics.tmAscent : 0;
}

struct Probe {
  const wchar_t* className;
  DWORD style;
  DWORD exStyle;
};
// With the edge and styles of the text boxes and combo boxes of the form window, which writes
// a combo box's text in its edit field.
constexpr Probe kTextBoxProbe{L"EDIT", WS_CHILD | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
constexpr Probe kComboBoxProbe{L"COMBOBOX",
                               WS_CHILD | CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};

// The edit control that writes the text of the box.
HWND FieldOf(HWND box, ControlKind kind) {
  if (kind != ControlKind::kComboBox) return box;
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  return GetComboBoxInfo(box, &info) ? info.hwndItem : nullptr;
}

// A box asked where it writes: below its edge, at the top of its edit field's formatting
// rectangle.
std::optional<int> BaselineIn(HWND box, ControlKind kind, HFONT font) {
  const HWND field = FieldOf(box, kind);
  if (!field) return std::nullopt;
  RECT window{};
  GetWindowRect(box, &window);
  POINT client{0, 0};
  ClientToScreen(field, &client);
  RECT format{};
  SendMessageW(field, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
  const UniqueDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ old = SelectObject(dc.Get(), font);
  const int ascent = Ascent(dc.Get());
  SelectObject(dc.Get(), old);
  return client.y - window.top + format.top + ascent;
}

// A hidden box made as the form's are, asked where it writes.
std::optional<int> MeasureInside(HWND form, ControlKind kind, HFONT font, SIZE size) {
  const Probe& made = kind == ControlKind::kComboBox ? kComboBoxProbe : kTextBoxProbe;
  const UniqueHwnd probe(CreateWindowExW(made.exStyle, made.className, L"", made.style, 0, 0,
                                         size.cx, size.cy, form, nullptr,
                                         GetModuleHandleW(nullptr), nullptr));
  if (!probe) return std::nullopt;
  SendMessageW(probe.Get(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return BaselineIn(probe.Get(), kind, font);
}

// The box's own window, where it stands as the measure needs: of that size, with that font. A
// combo box's window is as high as its closed box, whatever height it was made with, as the
// measure's own would be.
bool Fits(HWND made, ControlKind kind, HFONT font, SIZE size) {
  if (!made) return false;
  RECT window{};
  GetWindowRect(made, &window);
  const bool sameHeight =
      kind == ControlKind::kComboBox || window.bottom - window.top == size.cy;
  return window.right - window.left == size.cx && sameHeight &&
         reinterpret_cast<HFONT>(SendMessageW(made, WM_GETFONT, 0, 0)) == font;
}

}  // namespace

std::map<const Control*, const Control*> LabelledBoxes(const Form& form) {
  std::map<const Control*, const Control*> boxes;
  for (const auto& control : form.Controls()) {
    const bool oneLine = control->Kind() == ControlKind::kComboBox ||
                         (control->Kind() == ControlKind::kTextBox && !control->Spec().multiLine);
    if (!oneLine) continue;
    if (const Control* label = NameLabelOf(*control)) boxes.emplace(label, control.get());
  }
  return boxes;
}

std::optional<int> BoxBaselines::Inside(HWND form, ControlKind kind, HFONT font, SIZE size,
                                        HWND made) {
  const auto key = std::make_tuple(kind, font, size.cx, size.cy);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  std::optional<int> inside;
  if (Fits(made, kind, font, size)) inside = BaselineIn(made, kind, font);
  if (!inside) inside = MeasureInside(form, kind, font, size);
  if (inside) measured_.emplace(key, *inside);
  return inside;
}

int LineUpDrop(HDC dc, const Control& label, const Control& box, HWND boxWindow, HWND form,
               HFONT boxFont, BoxBaselines& baselines, int dpi) {
  if (!form) return 0;
  const RECT at = PixelBounds(box, dpi);
  const std::optional<int> inside = baselines.Inside(
      form, box.Kind(), boxFont, {at.right - at.left, at.bottom - at.top}, boxWindow);
  if (!inside) return 0;
  return at.top + *inside - (PixelBounds(label, dpi).top + Ascent(dc));
}

}  // namespace ksv::ui::win32
