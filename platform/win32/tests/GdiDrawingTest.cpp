// A dashed line drawn with GDI, as the screen and the printer get it: as wide as it is asked
// for, its dashes and gaps longer in proportion to the DPI.

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/GdiDrawing.h"

namespace ksv::win32 {
namespace {

constexpr Rgb kInk{0, 0, 192};
constexpr int kWidth = 200;
constexpr int kHeight = 40;

// The pixels of a picture of one horizontal dashed line, top row first.
std::vector<bool> InkOf(const LineShape& line, int dpi) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = kWidth;
  info.bmiHeader.biHeight = -kHeight;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(dc, bitmap);
  Drawing drawing;
  drawing.size = {kWidth, kHeight, dpi};
  drawing.shapes.push_back(line);
  DrawShapes(dc, drawing, L"Tahoma");
  GdiFlush();
  std::vector<bool> ink;
  const auto* pixels = static_cast<const uint32_t*>(bits);
  for (int i = 0; i < kWidth * kHeight; ++i) ink.push_back((pixels[i] & 0xFFFFFF) == 0x0000C0);
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ink;
}

struct DashCase {
  int dpi;
  int width;
  int dash;
  int gap;
};

TEST(GdiDrawing, ADashedLineIsAsWideAsAskedWithDashesInProportionToTheDpi) {
  for (const DashCase& c :
       {DashCase{96, 1, 3, 2}, DashCase{144, 2, 5, 3}, DashCase{192, 2, 6, 4}}) {
    const std::vector<bool> ink = InkOf({{10, 20}, {190, 20}, kInk, c.width, true}, c.dpi);
    int rows = 0;
    int middle = -1;
    for (int y = 0; y < kHeight; ++y) {
      bool inked = false;
      for (int x = 0; x < kWidth; ++x) inked = inked || ink[y * kWidth + x];
      if (inked && middle < 0) middle = y;
      rows += inked;
    }
    EXPECT_EQ(rows, c.width) << c.dpi;
    ASSERT_GE(middle, 0) << c.dpi;
    // The runs of ink and of paper along the line, the first and the last left out.
    std::vector<std::pair<bool, int>> runs;
    for (int x = 10; x < 190; ++x) {
      const bool inked = ink[middle * kWidth + x];
      if (runs.empty() || runs.back().first != inked) runs.push_back({inked, 0});
      ++runs.back().second;
    }
    ASSERT_GT(runs.size(), 6u) << c.dpi;
    for (size_t i = 1; i + 1 < runs.size(); ++i) {
      EXPECT_EQ(runs[i].second, runs[i].first ? c.dash : c.gap) << c.dpi << ", run " << i;
    }
  }
}

}  // namespace
}  // namespace ksv::win32
