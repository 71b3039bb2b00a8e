#include "ui/CaptionLines.h"

#include <gtest/gtest.h>

#include <string>

namespace ksv::ui {
namespace {

// "Chance of a profit at expiration: 70.6 %" in the bold face's widths: 18,449 thousandths of
// its em with its seven spaces; at 165 twips the em, taken 2 % wider, 3,105 twips.
constexpr const char* kFigure = "Chance of a profit at expiration: 70.6 %";

TEST(CaptionLines, OneLineWhereTheTextFits) {
  EXPECT_EQ(CaptionLines("", 100), 1);
  EXPECT_EQ(CaptionLines(kFigure, 9000), 1);
  EXPECT_EQ(CaptionLines(kFigure, 3110), 1);
}

// Broken between words, each line as full as it goes; a word wider than the line is broken too.
TEST(CaptionLines, BreaksBetweenWordsAsTheWidthShrinks) {
  EXPECT_EQ(CaptionLines(kFigure, 3100), 2);
  int last = 1;
  for (int width = 3500; width >= 200; width -= 50) {
    const int lines = CaptionLines(kFigure, width);
    EXPECT_GE(lines, last) << width;
    last = lines;
  }
  // "Chance of a" (954 twips), "profit at", "expiration:", "70.6 %"; and a word wider than the
  // line on two.
  EXPECT_EQ(CaptionLines(kFigure, 1000), 4);
  EXPECT_EQ(CaptionLines("expiration:", 500), 2);
}

}  // namespace
}  // namespace ksv::ui
