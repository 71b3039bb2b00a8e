// A label's text breaks between words at every DPI, never after a hyphen inside one, and a word
// wider than the whole line is shortened on a line of its own.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/win32/DrawnControls.h"
#include "ui/win32/FontCache.h"
#include "ui/win32/TextWrap.h"

namespace ksv::ui::win32::test {
namespace {

const std::wstring kLegend =
    L"Sell call on stock you own: largest profit $2,230.00, largest loss $22,770.00, "
    L"break-even $45.54";

class TextWrapTest : public testing::TestWithParam<int> {
 protected:
  TextWrapTest()
      : dc_(CreateCompatibleDC(nullptr)),
        font_(CreateFontIndirectW(&logFont_)),
        old_(SelectObject(dc_, font_)) {}
  ~TextWrapTest() override {
    SelectObject(dc_, old_);
    DeleteObject(font_);
    DeleteDC(dc_);
  }

  int Width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

  std::vector<std::wstring> Lines(const std::wstring& text, int width) const {
    std::vector<std::wstring> lines;
    for (const WrappedLine& line : WrapAtBlanks(dc_, text, width)) {
      lines.emplace_back(line.shortened ? L"(shortened) " : L"");
      lines.back() += line.text;
    }
    return lines;
  }

  // The right end of what DrawLabel draws of the text in its first `rows` rows.
  int InkEnd(const RECT& bounds, const std::wstring& text, int rows) const {
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, bounds.right, bounds.bottom);
    ReleaseDC(nullptr, screen);
    const HGDIOBJ old = SelectObject(dc_, bitmap);
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    DrawLabel(dc_, font_, bounds, text, Align::kLeft, false,
              {RGB(0, 0, 0), RGB(255, 255, 255), white});
    int end = -1;
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < bounds.right; ++x) {
        if (GetPixel(dc_, x, y) != RGB(255, 255, 255)) end = std::max(end, x);
      }
    }
    SelectObject(dc_, old);
    DeleteObject(bitmap);
    return end;
  }

  // The legend's font, MS Sans Serif of 8.25 points, at the test's DPI.
  LOGFONTW logFont_ = LogFontFor({"MS Sans Serif", 8.25, false, false}, GetParam());
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

// The width where "break-" still fits on the first line and "break-even" no longer does: DrawText
// breaks after the hyphen there.
TEST_P(TextWrapTest, TheLegendBreaksBeforeAWordThatHasAHyphen) {
  const std::wstring first =
      L"Sell call on stock you own: largest profit $2,230.00, largest loss "
      L"$22,770.00, ";
  const int width = (Width(first + L"break-") + Width(first + L"break-even")) / 2;
  const std::vector<std::wstring> expected = {
      L"Sell call on stock you own: largest profit $2,230.00, largest loss $22,770.00,",
      L"break-even $45.54"};
  EXPECT_EQ(Lines(kLegend, width), expected);
  const int line = LineHeightOf(dc_);
  EXPECT_TRUE(LabelFits(dc_, {0, 0, width, 2 * line}, kLegend));
  EXPECT_FALSE(LabelFits(dc_, {0, 0, width, 2 * line - 1}, kLegend));
  // Drawn so: the first line's ink ends where "break-" would begin.
  EXPECT_LT(InkEnd({0, 0, width, 2 * line}, kLegend, line), Width(first));
}

TEST_P(TextWrapTest, AWordWiderThanTheLineIsShortenedOnItsOwnLine) {
  const int width = Width(L"$22,770.00,") - 1;
  const std::vector<std::wstring> lines = Lines(L"loss $22,770.00, break-even", width);
  const std::vector<std::wstring> expected = {L"loss", L"(shortened) $22,770.00,", L"break-even"};
  EXPECT_EQ(lines, expected);
  // A label that holds a shortened word is cut, and so shows its whole text in its tooltip.
  EXPECT_FALSE(
      LabelFits(dc_, {0, 0, width, 10 * LineHeightOf(dc_)}, L"loss $22,770.00, break-even"));
}

TEST_P(TextWrapTest, LineBreaksInTheTextAreKept) {
  EXPECT_EQ(Lines(L"one\r\ntwo three", 10000), (std::vector<std::wstring>{L"one", L"two three"}));
}

INSTANTIATE_TEST_SUITE_P(AtThreeDpis, TextWrapTest, testing::Values(96, 144, 192),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param);
                         });

}  // namespace
}  // namespace ksv::ui::win32::test
