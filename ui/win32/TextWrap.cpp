#include "ui/win32/TextWrap.h"

namespace ksv::ui::win32 {
namespace {

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}

bool IsSpace(wchar_t c) {
  return IsBlank(c) || c == L'\r' || c == L'\n';
}

// How much of text begins a line of the given width: up to its last blank that fits, or to a
// line break; a word longer than the line, whole.
size_t LineLength(HDC dc, std::wstring_view text, int width) {
  const size_t end = text.find_first_of(L"\r\n");
  const std::wstring_view line = text.substr(0, end);
  int fit = 0;
  SIZE size{};
  GetTextExtentExPointW(dc, line.data(), static_cast<int>(line.size()), width, &fit, nullptr,
                        &size);
  const size_t fits = static_cast<size_t>(fit);
  if (fits >= line.size()) return end == std::wstring_view::npos ? line.size() : end + 1;
  for (size_t i = fits + 1; i-- > 1;) {
    if (IsBlank(line[i - 1]) || (i < line.size() && IsBlank(line[i]))) return i;
  }
  size_t word = 0;
  while (word < line.size() && !IsBlank(line[word])) ++word;
  return word;
}

std::wstring_view TrimStart(std::wstring_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  return text;
}

std::wstring_view TrimEnd(std::wstring_view text) {
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool Wider(HDC dc, std::wstring_view text, int width) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx > width;
}

}  // namespace

std::vector<WrappedLine> WrapAtBlanks(HDC dc, std::wstring_view text, int width) {
  std::vector<WrappedLine> lines;
  for (text = TrimStart(text); !text.empty();) {
    const size_t length = LineLength(dc, text, width);
    const std::wstring_view line = TrimEnd(text.substr(0, length));
    lines.push_back({line, Wider(dc, line, width)});
    text = TrimStart(text.substr(length));
  }
  return lines;
}

int LineHeightOf(HDC dc) {
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight > 0 ? metrics.tmHeight : 1;
}

void DrawWrapped(HDC dc, const RECT& bounds, const std::vector<WrappedLine>& lines, UINT format) {
  const int height = LineHeightOf(dc);
  RECT area = bounds;
  for (const WrappedLine& line : lines) {
    area.bottom = area.top + height;
    DrawTextW(dc, line.text.data(), static_cast<int>(line.text.size()), &area,
              format | DT_SINGLELINE | DT_NOPREFIX | (line.shortened ? DT_END_ELLIPSIS : 0));
    area.top = area.bottom;
  }
}

}  // namespace ksv::ui::win32
