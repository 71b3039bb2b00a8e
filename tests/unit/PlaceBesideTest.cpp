#include <gtest/gtest.h>

#include <string>

#include "tests/unit/NamedCases.h"
#include "ui/PlaceBeside.h"

namespace ksv::ui {
namespace {

using test::PrintTo;

// The commission form and the instruction viewer, as designed.
constexpr Size kForm{4935, 2670};
constexpr Size kViewer{7800, 5940};

// A monitor of that many pixels at that DPI, with a taskbar along its bottom, in twips.
Rect WorkArea(int width, int height, int taskbar, int dpi, int left = 0) {
  return {PixelsToTwips(left, dpi), 0, PixelsToTwips(width, dpi),
          PixelsToTwips(height - taskbar, dpi)};
}

struct Case {
  const char* name;
  Rect workArea;
  Position owner;
  Position expected;
};

class BesidePositionTest : public ::testing::TestWithParam<Case> {};

TEST_P(BesidePositionTest, KeepsTheOwnerInSightOnItsMonitor) {
  const Case& c = GetParam();
  const Rect owner{c.owner.left, c.owner.top, kForm.width, kForm.height};
  const Position place = BesidePosition(c.workArea, owner, kViewer);
  EXPECT_EQ(place.left, c.expected.left);
  EXPECT_EQ(place.top, c.expected.top);
}

// Owners in the middle of the screen stand where CenterForm puts the form.
INSTANTIATE_TEST_SUITE_P(
    Cases, BesidePositionTest,
    ::testing::Values(
        // 28800 x 15600 twips: room on the right, 120 twips from the form, tops lined up.
        Case{"At96DpiOnALargeScreenToTheRight",
             WorkArea(1920, 1080, 40, 96),
             {11932, 6765},
             {16987, 6765}},
        // The same twips at 192 DPI on a screen twice as many pixels wide and high.
        Case{"At192DpiOnALargeScreenToTheRight",
             WorkArea(3840, 2160, 80, 192),
             {11932, 6765},
             {16987, 6765}},
        // 19200 x 10320: no side has room; pushed in from the right it covers a strip of
        // 667 twips of the form's right edge, the least of the four.
        Case{"At144DpiNoRoomCoversTheLeast",
             WorkArea(1920, 1080, 48, 144),
             {7132, 4065},
             {11400, 4065}},
        // 10245 x 5160, lower than the viewer: it covers the form wherever it goes, and sits
        // at the top edge of the work area.
        Case{"At192DpiOnASmallScreenAtTheTopEdge",
             WorkArea(1366, 768, 80, 192),
             {2655, 1545},
             {2445, 0}},
        Case{"AnOwnerAtTheRightEdgeGetsItOnTheLeft",
             WorkArea(1280, 1024, 40, 96),
             {14265, 3000},
             {6345, 3000}},
        // A portrait monitor: no room beside the form, but below it.
        Case{"OnAPortraitMonitorBelow", WorkArea(1080, 1920, 40, 96), {5632, 13065}, {5632, 15855}},
        Case{"AnOwnerAtTheBottomEdgeGetsItAbove",
             WorkArea(1080, 1920, 40, 96),
             {5632, 25530},
             {5632, 19470}},
        // The form half dragged off the right edge: the part still seen stays seen.
        Case{"AnOwnerPastTheEdgeGetsItWhereItIsSeen",
             WorkArea(1280, 1024, 40, 96),
             {16000, 2000},
             {8080, 2000}},
        // A second monitor left of the main one: it opens there, never on the main monitor.
        Case{"OnASecondMonitorLeftOfTheMainOne",
             WorkArea(1280, 1024, 40, 96, -1280),
             {-19200, 0},
             {-14145, 0}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ksv::ui
