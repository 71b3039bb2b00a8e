#include <gtest/gtest.h>

#include "tests/unit/NamedCases.h"
#include "ui/Geometry.h"

namespace ksv::ui {
namespace {

using test::PrintTo;

struct Conversion {
  const char* name;
  int twips;
  int dpi;
  int pixels;
};

// A whole number of pixels at the usual DPIs; halves of a pixel go away from zero, on either
// side of it, as the system's MulDiv rounds them.
const Conversion kConversions[] = {
    {"exact_at_96", 1335, 96, 89},
    {"half_up_at_144", 1335, 144, 134},
    {"half_away_below_zero", -1335, 144, -134},
    {"under_half_down_at_120", 1335, 120, 111},
    {"over_half_up_at_168", 100, 168, 12},
    {"zero", 0, 144, 0},
};

class TwipsToPixelsCases : public testing::TestWithParam<Conversion> {};

TEST_P(TwipsToPixelsCases, RoundToTheNearestPixel) {
  const Conversion& c = GetParam();
  EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(Twips, TwipsToPixelsCases, testing::ValuesIn(kConversions),
                         [](const testing::TestParamInfo<Conversion>& info) {
                           return std::string(info.param.name);
                         });

TEST(PixelsToTwipsTest, WholePixelsComeBackAsTheSamePixelsAtAnyDpi) {
  for (int dpi : {72, 96, 120, 144, 168, 192, 240}) {
    for (int pixels : {-701, -1, 0, 1, 7, 133, 1920}) {
      EXPECT_EQ(TwipsToPixels(PixelsToTwips(pixels, dpi), dpi), pixels) << dpi << " " << pixels;
    }
  }
}

TEST(PixelsToTwipsTest, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(PixelsToTwips(1, 96), 15);
  EXPECT_EQ(PixelsToTwips(1, 192), 8);    // 7.5
  EXPECT_EQ(PixelsToTwips(-1, 192), -8);  // -7.5
  EXPECT_EQ(PixelsToTwips(1, 168), 9);    // 8.57
}

// No DPI reported yet is no division by zero.
TEST(PixelsToTwipsTest, ANonPositiveDpiCountsAsOne) {
  EXPECT_EQ(PixelsToTwips(2, 0), 2880);
  EXPECT_EQ(TwipsToPixels(2880, -5), 2);
}

}  // namespace
}  // namespace ksv::ui
