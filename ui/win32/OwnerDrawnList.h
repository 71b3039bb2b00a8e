#pragma once
// The host's list boxes are owner-drawn without data (LBS_NODATA): the native list holds only
// a count, so that refilling it costs the same whatever the count, and the form window draws
// each entry that shows from the model's entries, as a plain list box draws its strings.

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace ksv::ui::win32 {

// The height of one entry in this font, as a plain list box makes it.
int ListItemHeight(HFONT font);

// How wide a list's horizontal scroll bar lets it scroll: its widest entry. The entries are
// measured once each: a list that grew has only its new entries measured, one with fewer
// entries than were measured (a refill, or a list emptied) has all of them measured again.
class ListWidth {
 public:
  // The extent for LB_SETHORIZONTALEXTENT once `entries` are in the list; nothing when the
  // list has it already, as after most presses of Calculate.
  std::optional<int> Update(HWND list, HFONT font, const std::vector<std::string>& entries);
  // The next Update measures every entry again (in another font, say).
  void Forget() {
    measured_ = 0;
    widest_ = 0;
  }

 private:
  size_t measured_ = 0;
  int widest_ = 0;
  int given_ = -1;  // the extent the list was given last
};

// WM_DRAWITEM: the entry in the system's colours, selected or not, with its focus rectangle.
void DrawListItem(const DRAWITEMSTRUCT& item, const std::vector<std::string>& entries);

// WM_CHARTOITEM: the first entry after `caret`, going round, whose text begins with `typed`
// in any case, as a plain list box finds it; -2 (nothing to do) when none does.
LRESULT EntryByInitial(const std::vector<std::string>& entries, wchar_t typed, int caret);

}  // namespace ksv::ui::win32
