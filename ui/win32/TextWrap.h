#pragma once
// A label's text broken into lines at its blanks and line breaks only, never inside a word:
// DrawText may also break after a hyphen (Wine's does: "break-" over "even"). A word wider
// than the whole line stands on a line of its own, shortened there with an ellipsis, so that
// it reads as cut rather than as two words.

#include <windows.h>

#include <string_view>
#include <vector>

namespace ksv::ui::win32 {

struct WrappedLine {
  std::wstring_view text;  // within the text that was broken, without its blanks at either end
  bool shortened = false;  // one word, wider than the line
};

// With the font selected into dc.
std::vector<WrappedLine> WrapAtBlanks(HDC dc, std::wstring_view text, int width);

// The height of a line of the font selected into dc, as DrawText spaces its lines.
int LineHeightOf(HDC dc);

// Each line in a band of that height from the top of bounds; format: DT_LEFT, DT_CENTER or
// DT_RIGHT.
void DrawWrapped(HDC dc, const RECT& bounds, const std::vector<WrappedLine>& lines, UINT format);

}  // namespace ksv::ui::win32
