// The drawn layer as a reader of the screen sees it: the frames and labels that show, with
// their text, rectangle, kind and frame, and a word each time one changes its text, shows or
// hides, and none when nothing changed.

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "ui/Form.h"
#include "ui/HeadlessHost.h"
#include "ui/win32/DrawnLayer.h"
#include "ui/win32/tests/TestForm.h"

namespace ksv::ui::win32::test {
namespace {

using Change = DrawnLayer::ItemChange;

std::vector<ControlSpec> LayerControls() {
  using enum ControlKind;
  return {
      Row(kFrame, "Frame1", "", "Group", {120, 120, 2400, 1200}),
      Row(kLabel, "Inner", "Frame1", "Inside", {120, 300, 2000, 255}),
      Row(kLabel, "Outer", "", "Outside", {120, 1500, 2000, 255}),
      Row(kTextBox, "Text1", "", "", {120, 1900, 1200, 285}),
  };
}

class DrawnLayerTest : public ::testing::Test {
 protected:
  DrawnLayerTest()
      : controls_(LayerControls()),
        form_(host_, TestFormSpec(), controls_),
        window_(CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 400, 300, nullptr,
                                nullptr, GetModuleHandleW(nullptr), nullptr)),
        layer_(fonts_, colours_) {
    form_.Load();
    layer_.Plan(window_, form_, 144);
    layer_.SetListener([this](const DrawnLayer::Item& item, Change change) {
      told_.emplace_back(item.control->Name(), change);
    });
  }
  ~DrawnLayerTest() override {
    layer_.Close();
    DestroyWindow(window_);
  }

  std::vector<std::string> VisibleNames() const {
    std::vector<std::string> names;
    for (const DrawnLayer::Item* item : layer_.VisibleItems()) {
      names.push_back(item->control->Name());
    }
    return names;
  }

  HeadlessHost host_;
  std::vector<ControlSpec> controls_;
  Form form_;
  HWND window_;
  FontCache fonts_;
  FormColours colours_;
  DrawnLayer layer_;
  std::vector<std::pair<std::string, Change>> told_;
};

TEST_F(DrawnLayerTest, ListsWhatShowsWithItsTextPlaceKindAndFrame) {
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"Frame1", "Inner", "Outer"}));
  const DrawnLayer::Item& inner = *layer_.VisibleItems()[1];
  EXPECT_EQ(inner.text, "Inside");
  EXPECT_EQ(inner.control->Kind(), ControlKind::kLabel);
  EXPECT_EQ(inner.frame, form_.Find("Frame1"));
  // (120 + 120) and (120 + 300) twips at 144 DPI, 2000 by 255 twips wide and high.
  EXPECT_EQ(inner.at.left, 24);
  EXPECT_EQ(inner.at.top, 42);
  EXPECT_EQ(inner.at.right, 224);
  EXPECT_EQ(inner.at.bottom, 68);
  EXPECT_EQ(layer_.VisibleItems()[2]->frame, nullptr);
}

TEST_F(DrawnLayerTest, TellsOfANewTextOnce) {
  form_["Outer"].SetText("Changed");
  layer_.RefreshAll(144);
  layer_.RefreshAll(144);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0], std::make_pair(std::string("Outer"), Change::kText));
  EXPECT_EQ(layer_.VisibleItems()[2]->text, "Changed");
}

TEST_F(DrawnLayerTest, TellsOfEachItemThatAHiddenFrameTakesAwayAndBrings) {
  form_["Frame1"].SetVisible(false);
  layer_.RefreshWithin(form_["Frame1"], 144);
  EXPECT_EQ(VisibleNames(), (std::vector<std::string>{"Outer"}));
  form_["Frame1"].SetVisible(true);
  layer_.RefreshWithin(form_["Frame1"], 144);
  const std::vector<std::pair<std::string, Change>> expected = {{"Frame1", Change::kHidden},
                                                                {"Inner", Change::kHidden},
                                                                {"Frame1", Change::kShown},
                                                                {"Inner", Change::kShown}};
  EXPECT_EQ(told_, expected);
}

// A hidden label that changes its text says nothing until it shows, then that it shows.
TEST_F(DrawnLayerTest, SaysNothingOfAHiddenLabelsText) {
  form_["Outer"].SetVisible(false);
  layer_.RefreshAll(144);
  told_.clear();
  form_["Outer"].SetText("Later");
  layer_.RefreshAll(144);
  EXPECT_TRUE(told_.empty());
  form_["Outer"].SetVisible(true);
  layer_.RefreshAll(144);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0], std::make_pair(std::string("Outer"), Change::kShown));
}

}  // namespace
}  // namespace ksv::ui::win32::test
