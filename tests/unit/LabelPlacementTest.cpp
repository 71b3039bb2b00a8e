#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chart/LabelPlacement.h"

namespace ksv {
namespace {

constexpr PixelBox kBox{10, 10, 30, 20};

TEST(LabelPlacement, AStrokeCrossesABoxOnlyWhereItsPixelsFallInside) {
  struct Row {
    std::string name;
    Stroke stroke;
    bool crosses;
  };
  const Row rows[] = {
      {"through", {{0, 15}, {40, 15}, 1}, true},
      {"along the row above", {{0, 9}, {40, 9}, 1}, false},
      {"along the top row", {{0, 10}, {40, 10}, 1}, true},
      {"along the row below", {{0, 20}, {40, 20}, 1}, false},
      {"two wide, two rows above", {{0, 8}, {40, 8}, 2}, false},
      {"three wide, the row above", {{0, 9}, {40, 9}, 3}, true},
      {"down the column left of it", {{9, 0}, {9, 40}, 1}, false},
      {"stopping short of it", {{0, 15}, {9, 15}, 1}, false},
      {"past its corner", {{25, 0}, {40, 15}, 1}, false},
      {"into its corner", {{20, 0}, {40, 20}, 1}, true},
      {"a dot inside", {{20, 15}, {20, 15}, 3}, true},
      {"a dot beside", {{33, 15}, {33, 15}, 5}, false},
      {"a dot just clear", {{33, 15}, {33, 15}, 7}, false},
      {"a dot reaching in", {{33, 15}, {33, 15}, 9}, true},
  };
  for (const Row& row : rows) EXPECT_EQ(Crosses(row.stroke, kBox), row.crosses) << row.name;
}

TEST(LabelPlacement, BoxesOverlapOnlyWhereTheyShareAPixel) {
  EXPECT_TRUE(Overlap(kBox, {29, 19, 40, 40}));
  EXPECT_FALSE(Overlap(kBox, {30, 10, 40, 20}));  // side by side
  EXPECT_FALSE(Overlap(kBox, {10, 20, 30, 30}));  // one under the other
  EXPECT_TRUE(Overlap(kBox, {12, 12, 14, 14}));   // inside
}

// Each label its first free place, in the order given; its own strokes do not count.
TEST(LabelPlacement, EachLabelTakesItsFirstFreePlace) {
  const PixelBox picture{0, 0, 100, 100};
  const std::vector<Stroke> strokes = {{{50, 0}, {50, 100}, 1, 1}, {{0, 60}, {100, 60}, 1, 2}};
  const PixelBox left{20, 10, 45, 20};
  const PixelBox across{40, 10, 60, 20};  // over the first stroke
  const std::vector<LabelWish> labels = {
      {{left}, 0},
      {{left, {20, 30, 45, 40}}, 0},              // the first label has the first place
      {{across, {55, 10, 80, 20}}, 0},            // a stroke of another owner
      {{{40, 22, 60, 29}}, 1},                    // its own stroke
      {{{-5, 0, 10, 10}, {90, 0, 110, 10}}, 0},   // out of the picture, both
      {{{10, 55, 30, 65}, {10, 70, 30, 80}}, 2},  // its own line; the second place is free too
  };
  const std::vector<std::optional<size_t>> chosen = PlaceLabels(labels, strokes, picture);
  const std::vector<std::optional<size_t>> expected = {0, 1, 1, 0, std::nullopt, 0};
  EXPECT_EQ(chosen, expected);
}

// A label that a stroke of another owner or an earlier label leaves no room for is left out,
// and takes no room from the labels after it.
TEST(LabelPlacement, ALabelWithNoFreePlaceIsLeftOut) {
  const PixelBox picture{0, 0, 100, 100};
  const std::vector<Stroke> strokes = {{{0, 15}, {100, 15}, 1, 1}};
  const std::vector<LabelWish> labels = {
      {{{0, 10, 20, 20}, {30, 10, 50, 20}}, 2},
      {{{0, 30, 20, 40}}, 0},
      {{{0, 30, 20, 40}}, 0},
      {{{0, 40, 20, 50}}, 0},
  };
  const std::vector<std::optional<size_t>> expected = {std::nullopt, 0, std::nullopt, 0};
  EXPECT_EQ(PlaceLabels(labels, strokes, picture), expected);
}

}  // namespace
}  // namespace ksv
