// A sizable window designed by its outer size: the window has that size, and its Resize sees
// the outer size in twips whenever the window takes a new one, through a minimize too.

#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "ui/Form.h"
#include "ui/win32/Dpi.h"
#include "ui/win32/Win32Host.h"

namespace ksv::ui::win32::test {
namespace {

FormSpec OuterSizedSpec() {
  FormSpec spec;
  spec.name = "OuterForm";
  spec.caption = "Outer size";
  spec.size = {6690, 5940};
  spec.sizeIsClientArea = false;
  spec.border = BorderStyle::kSizable;
  spec.maxButton = true;
  return spec;
}

class SizableFormTest : public ::testing::Test {
 protected:
  SizableFormTest() : form_(host_, OuterSizedSpec(), {}) {
    form_.onResize = [this] { seen_.push_back({form_.Width(), form_.Height()}); };
  }

  void SetUp() override {
    form_.Show();
    host_.ProcessPendingMessages();
  }

  HWND Hwnd() const { return FindWindowW(L"KsvForm", L"Outer size"); }

  // The window's outer size now, in twips.
  Size OuterTwips() const {
    RECT outer{};
    GetWindowRect(Hwnd(), &outer);
    const int dpi = WindowDpi(Hwnd());
    return {PixelsToTwips(outer.right - outer.left, dpi),
            PixelsToTwips(outer.bottom - outer.top, dpi)};
  }

  void ExpectLastResizeSawTheOuterSize() const {
    ASSERT_FALSE(seen_.empty());
    EXPECT_EQ(seen_.back().width, OuterTwips().width);
    EXPECT_EQ(seen_.back().height, OuterTwips().height);
  }

  Win32Host host_;
  Form form_;
  std::vector<Size> seen_;
};

TEST_F(SizableFormTest, TheOuterRectangleIsTheDesignSize) {
  RECT outer{};
  GetWindowRect(Hwnd(), &outer);
  const int dpi = WindowDpi(Hwnd());
  EXPECT_EQ(outer.right - outer.left, TwipsToPixels(6690, dpi));
  EXPECT_EQ(outer.bottom - outer.top, TwipsToPixels(5940, dpi));
  ASSERT_EQ(seen_.size(), 1u);  // once, as it first showed
  ExpectLastResizeSawTheOuterSize();
}

TEST_F(SizableFormTest, TheUsersResizeIsReportedOuter) {
  const int dpi = WindowDpi(Hwnd());
  SetWindowPos(Hwnd(), nullptr, 0, 0, TwipsToPixels(9000, dpi), TwipsToPixels(7000, dpi),
               SWP_NOMOVE | SWP_NOZORDER);
  ExpectLastResizeSawTheOuterSize();
  EXPECT_EQ(form_.Width(), PixelsToTwips(TwipsToPixels(9000, dpi), dpi));
}

TEST_F(SizableFormTest, RestoringByTheProgramRunsResizeWithTheOuterSize) {
  form_.SetState(WindowState::kMinimized);
  ASSERT_TRUE(IsIconic(Hwnd()));
  const size_t before = seen_.size();
  form_.SetState(WindowState::kNormal);
  ASSERT_FALSE(IsIconic(Hwnd()));
  EXPECT_GT(seen_.size(), before);
  ExpectLastResizeSawTheOuterSize();
  EXPECT_EQ(form_.Width(), 6690);
}

TEST_F(SizableFormTest, RestoringByTheUserRunsResizeWithTheOuterSize) {
  SendMessageW(Hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  ASSERT_TRUE(IsIconic(Hwnd()));
  const size_t before = seen_.size();
  SendMessageW(Hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  ASSERT_FALSE(IsIconic(Hwnd()));
  EXPECT_GT(seen_.size(), before);
  ExpectLastResizeSawTheOuterSize();
  EXPECT_EQ(form_.Height(), 5940);
}

TEST_F(SizableFormTest, MaximizingByTheProgramRunsResizeWithTheOuterSize) {
  form_.SetState(WindowState::kMaximized);
  ASSERT_TRUE(IsZoomed(Hwnd()));
  ExpectLastResizeSawTheOuterSize();
  EXPECT_GT(form_.Width(), 6690);
}

}  // namespace
}  // namespace ksv::ui::win32::test
