#include <gtest/gtest.h>

#include <string>

#include "tests/unit/NamedCases.h"
#include "ui/PlaceBeside.h"

namespace ksv::ui {
namespace {

using test::PrintTo;

// The commission form and the instruction viewer as designed (their insides), and a frame of
// 90 twips with a title bar of 480 around each; the form's controls fill its inside to within
// 120 twips at the left and top, 120 at the right and 255 at the bottom.
constexpr Size kForm{4935 + 180, 2670 + 570};
constexpr Size kViewer{7800 + 180, 5940 + 570};
constexpr Size kLeast{3900, 2970};

Rect Controls(Position owner) {
  return {owner.left + 90 + 120, owner.top + 480 + 120, 4695, 2295};
}

// A monitor of that many pixels at that DPI, with a taskbar along its bottom, in twips.
Rect WorkArea(int width, int height, int taskbar, int dpi, int left = 0) {
  return {PixelsToTwips(left, dpi), 0, PixelsToTwips(width, dpi),
          PixelsToTwips(height - taskbar, dpi)};
}

bool Overlap(Rect a, Rect b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

struct Case {
  const char* name;
  Rect workArea;
  Position owner;
  Rect expected;
  bool coversControls = false;
};

class BesidePlaceTest : public ::testing::TestWithParam<Case> {};

TEST_P(BesidePlaceTest, KeepsTheOwnerInSightOnItsMonitor) {
  const Case& c = GetParam();
  const Rect owner{c.owner.left, c.owner.top, kForm.width, kForm.height};
  const Rect place = BesidePlace(c.workArea, owner, Controls(c.owner), kViewer, kLeast);
  EXPECT_EQ(place, c.expected);
  EXPECT_EQ(Overlap(place, Controls(c.owner)), c.coversControls);
  EXPECT_GE(place.left, c.workArea.left);
  EXPECT_GE(place.top, c.workArea.top);
}

// Owners in the middle of the screen stand about where CenterForm puts the form.
INSTANTIATE_TEST_SUITE_P(
    Cases, BesidePlaceTest,
    ::testing::Values(
        // 28800 x 15600 twips: room on the right, 120 twips from the form, tops lined up.
        Case{"At96DpiOnALargeScreenToTheRight",
             WorkArea(1920, 1080, 40, 96),
             {11842, 6480},
             {17077, 6480, kViewer.width, kViewer.height}},
        // The same twips at 192 DPI on a screen twice as many pixels wide and high.
        Case{"At192DpiOnALargeScreenToTheRight",
             WorkArea(3840, 2160, 80, 192),
             {11842, 6480},
             {17077, 6480, kViewer.width, kViewer.height}},
        // 19200 x 10320 at 144 DPI on 1920 x 1080: no side of the form has room for the
        // viewer's 7980 (the old rule covered 73 px of Save), nor either side of its controls:
        // 7133 right of them, 7132 left. It is made 7133 wide on the right, over the form's
        // frame and margin, none of its controls.
        Case{"At144DpiOnA1080ScreenBesideTheControlsNarrower",
             WorkArea(1920, 1080, 48, 144),
             {7042, 3780},
             {12067, 3780, 7133, kViewer.height}},
        // 14400 x 7800 at 192 DPI on 1920 x 1080 (the old rule covered every label): the
        // viewer's height fits nowhere above or below; right of the controls it is made 4733
        // wide (4732 on the left), and moved up to stay on the work area.
        Case{"At192DpiOnA1080ScreenBesideTheControlsNarrower",
             WorkArea(1920, 1080, 40, 192),
             {4642, 2280},
             {9667, 1290, 4733, kViewer.height}},
        // 10245 x 5160, lower than the viewer and no room for its least size beside the
        // controls: at its size where it covers the least, at the top edge.
        Case{"At192DpiOnASmallScreenCoversTheLeast",
             WorkArea(1366, 768, 80, 192),
             {2565, 960},
             {2265, 0, kViewer.width, kViewer.height},
             true},
        Case{"AnOwnerAtTheRightEdgeGetsItOnTheLeft",
             WorkArea(1280, 1024, 40, 96),
             {14085, 3000},
             {5985, 3000, kViewer.width, kViewer.height}},
        // A portrait monitor: no room beside the form, but below it.
        Case{"OnAPortraitMonitorBelow",
             WorkArea(1080, 1920, 40, 96),
             {5542, 12780},
             {5542, 16140, kViewer.width, kViewer.height}},
        Case{"AnOwnerAtTheBottomEdgeGetsItAbove",
             WorkArea(1080, 1920, 40, 96),
             {5542, 24960},
             {5542, 18330, kViewer.width, kViewer.height}},
        // The form half dragged off the right edge: the part still seen stays seen.
        Case{"AnOwnerPastTheEdgeGetsItWhereItIsSeen",
             WorkArea(1280, 1024, 40, 96),
             {16000, 2000},
             {7900, 2000, kViewer.width, kViewer.height}},
        // A second monitor left of the main one: it opens there, never on the main monitor.
        Case{"OnASecondMonitorLeftOfTheMainOne",
             WorkArea(1280, 1024, 40, 96, -1280),
             {-19200, 0},
             {-13965, 0, kViewer.width, kViewer.height}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ksv::ui
