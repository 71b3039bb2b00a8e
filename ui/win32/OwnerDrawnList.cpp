#include "ui/win32/OwnerDrawnList.h"

#include <algorithm>

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {
namespace {

using ksv::win32::ToUtf16;

// The first UTF-16 unit of an entry: its first character takes at most four bytes.
wchar_t Initial(const std::string& entry) {
  const std::wstring start = ToUtf16(std::string_view(entry).substr(0, 4));
  return start.empty() ? L'\0' : start.front();
}

// Pixels between an entry's text and the list's left edge.
constexpr int kTextMargin = 1;

bool SameLetter(wchar_t a, wchar_t b) {
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, &a, 1, &b, 1) == CSTR_EQUAL;
}

}  // namespace

int ListItemHeight(HFONT font) {
  TEXTMETRICW metrics{};
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  const BOOL measured = GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return measured && metrics.tmHeight > 0 ? metrics.tmHeight : 16;
}

std::optional<int> ListWidth::Update(HWND list, HFONT font,
                                     const std::vector<std::string>& entries) {
  if (entries.size() < measured_) Forget();
  if (entries.size() > measured_) {
    HDC dc = GetDC(list);
    HGDIOBJ old = SelectObject(dc, font);
    for (size_t i = measured_; i < entries.size(); ++i) {
      const std::wstring entry = ToUtf16(entries[i]);
      SIZE size{};
      if (GetTextExtentPoint32W(dc, entry.c_str(), static_cast<int>(entry.size()), &size)) {
        widest_ = std::max(widest_, static_cast<int>(size.cx));
      }
    }
    SelectObject(dc, old);
    ReleaseDC(list, dc);
    measured_ = entries.size();
  }
  // DrawListItem's margin on the left, and as much on the right.
  const int extent = widest_ > 0 ? widest_ + 2 * kTextMargin : 0;
  if (extent == given_) return std::nullopt;
  given_ = extent;
  return extent;
}

void DrawListItem(const DRAWITEMSTRUCT& item, const std::vector<std::string>& entries) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  const bool showFocus = (item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT);
  // The focus rectangle is drawn by inverting, so a change of focus alone just flips it.
  if (item.itemAction == ODA_FOCUS || item.itemID >= entries.size()) {
    if (item.itemAction == ODA_FOCUS && !(item.itemState & ODS_NOFOCUSRECT)) {
      DrawFocusRect(dc, &area);
    }
    return;
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  const int text = (item.itemState & ODS_DISABLED) ? COLOR_GRAYTEXT
                   : selected                      ? COLOR_HIGHLIGHTTEXT
                                                   : COLOR_WINDOWTEXT;
  const COLORREF oldText = SetTextColor(dc, GetSysColor(text));
  const COLORREF oldBack = SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // The list box's own font: not every system selects it into the DC it hands over.
  HGDIOBJ oldFont = nullptr;
  if (auto font = reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0))) {
    oldFont = SelectObject(dc, font);
  }
  const std::wstring entry = ToUtf16(entries[item.itemID]);
  ExtTextOutW(dc, area.left + kTextMargin, area.top, ETO_OPAQUE | ETO_CLIPPED, &area, entry.c_str(),
              static_cast<UINT>(entry.size()), nullptr);
  if (oldFont) SelectObject(dc, oldFont);
  SetBkColor(dc, oldBack);
  SetTextColor(dc, oldText);
  if (showFocus) DrawFocusRect(dc, &area);
}

LRESULT EntryByInitial(const std::vector<std::string>& entries, wchar_t typed, int caret) {
  const size_t count = entries.size();
  const size_t start = caret < 0 ? 0 : static_cast<size_t>(caret) + 1;
  for (size_t step = 0; step < count; ++step) {
    const size_t index = (start + step) % count;
    if (SameLetter(Initial(entries[index]), typed)) return static_cast<LRESULT>(index);
  }
  return -2;
}

}  // namespace ksv::ui::win32
