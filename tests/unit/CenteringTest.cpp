#include <gtest/gtest.h>

#include <climits>

#include "common/Centering.h"

namespace ksv {
namespace {

struct Case {
  int screen;
  int window;
  int position;
};

TEST(CenteringTest, TakesHalfTheFreeSpaceWithHalvesToEven) {
  // Odd free spaces: 2467.5, 2469.5, 2466.5, 0.5 and 1.5 go to the even neighbour. A window
  // larger than the screen sits at its edge; a half beyond an int is held at the largest.
  const Case cases[] = {
      {15360, 10425, 2468},  {15360, 10421, 2470},
      {15360, 10427, 2466},  {15360, 10420, 2470},
      {1001, 1000, 0},       {1003, 1000, 2},
      {1000, 1000, 0},       {1000, 1001, 0},
      {1000, 5000, 0},       {INT_MAX, INT_MIN, INT_MAX},
      {INT_MIN, INT_MAX, 0},
  };
  for (const auto& c : cases) {
    const Position horizontal = CenteredPosition(c.screen, 100, c.window, 100);
    EXPECT_EQ(horizontal.left, c.position) << c.screen << " " << c.window;
    EXPECT_EQ(horizontal.top, 0);
    const Position vertical = CenteredPosition(100, c.screen, 100, c.window);
    EXPECT_EQ(vertical.top, c.position) << c.screen << " " << c.window;
    EXPECT_EQ(vertical.left, 0);
  }
}

TEST(CenteringTest, CentresBothAxesIndependently) {
  const Position position = CenteredPosition(15360, 11520, 10425, 7000);
  EXPECT_EQ(position.left, 2468);
  EXPECT_EQ(position.top, 2260);
}

}  // namespace
}  // namespace ksv
