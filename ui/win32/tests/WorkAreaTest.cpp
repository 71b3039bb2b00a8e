// A window opens inside the work area of its monitor: one larger than the screen at the
// largest size that fits, if it is sizable, never below its least; one that fits, centred.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "ui/CenterForm.h"
#include "ui/Form.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32::test {
namespace {

RECT WorkArea() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

struct Case {
  const char* name;
  BorderStyle border;
  int widthFactor;   // the design size in screens, times 4
  int heightFactor;
  bool leastAboveWork;
};

class WorkAreaTest : public ::testing::TestWithParam<Case> {};

TEST_P(WorkAreaTest, TheWindowOpensInsideTheWorkArea) {
  const Case& c = GetParam();
  const RECT work = WorkArea();
  const int dpi = SystemDpi();
  const int workWidth = PixelsToTwips(work.right - work.left, dpi);
  const int workHeight = PixelsToTwips(work.bottom - work.top, dpi);
  FormSpec spec;
  spec.name = "BigForm";
  spec.caption = std::string("Work area ") + c.name;
  spec.size = {workWidth * c.widthFactor / 4, workHeight * c.heightFactor / 4};
  spec.sizeIsClientArea = false;
  spec.border = c.border;
  spec.minimumSize = Size{2000, c.leastAboveWork ? workHeight * 5 / 4 : 2000};
  Win32Host host;
  Form form(host, spec, {});
  form.onLoad = [&form] { CenterForm(form); };
  form.Show();
  host.ProcessPendingMessages();
  const std::wstring caption(spec.caption.begin(), spec.caption.end());
  HWND hwnd = FindWindowW(L"KsvForm", caption.c_str());
  ASSERT_NE(hwnd, nullptr);
  RECT at{};
  GetWindowRect(hwnd, &at);
  const long width = at.right - at.left;
  const long height = at.bottom - at.top;
  EXPECT_GE(at.left, work.left) << c.name;
  EXPECT_GE(at.top, work.top) << c.name;
  EXPECT_LE(at.right, work.right) << c.name;
  const bool fits = c.widthFactor <= 4 && c.heightFactor <= 4;
  if (c.leastAboveWork) {
    // Only its least size is larger than the work area: it stands at the top, at its least.
    EXPECT_EQ(at.top, work.top) << c.name;
    EXPECT_EQ(height, TwipsToPixels(spec.minimumSize->height, dpi)) << c.name;
  } else {
    EXPECT_LE(at.bottom, work.bottom) << c.name;
  }
  if (fits) {
    // Centred, to the pixel that rounding leaves.
    EXPECT_NEAR(at.left - work.left, work.right - at.right, 2) << c.name;
    EXPECT_NEAR(at.top - work.top, work.bottom - at.bottom, 2) << c.name;
  } else if (c.border == BorderStyle::kSizable && !c.leastAboveWork) {
    EXPECT_EQ(width, std::min<long>(TwipsToPixels(spec.size.width, dpi), work.right - work.left))
        << c.name;
    EXPECT_EQ(height, work.bottom - work.top) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WorkAreaTest,
    ::testing::Values(Case{"Fits", BorderStyle::kSizable, 2, 2, false},
                      Case{"TallerThanTheScreen", BorderStyle::kSizable, 2, 5, false},
                      Case{"LargerEveryWay", BorderStyle::kSizable, 6, 6, false},
                      Case{"LeastTallerThanTheScreen", BorderStyle::kSizable, 2, 6, true},
                      Case{"FixedThatFits", BorderStyle::kFixedSingle, 3, 3, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ksv::ui::win32::test
