#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "mainwin/MainFormLayout.h"
#include "ui/Form.h"
#include "ui/HeadlessHost.h"
#include "ui/NameLabel.h"
#include "ui/Specs.h"

namespace ksv::ui {
namespace {

std::string NameLabel(const Form& form, const char* box) {
  const Control* label = NameLabelOf(form[box]);
  return label ? label->Name() : "(none)";
}

// Each box of the main window is named by the label that stands before it on its line.
TEST(NameLabelTest, TheMainWindowsBoxesHaveTheirLabels) {
  HeadlessHost host;
  const Form form(host, MainFormSpec(), MainFormControls());
  const std::vector<std::pair<const char*, const char*>> expected = {
      {"Text1", "Label1"},  {"Text2", "Label2"},  {"Text8", "Label10"}, {"Text3", "Label5"},
      {"Text4", "Label6"},  {"Text5", "Label7"},  {"Text6", "Label8"},  {"Text7", "Label9"},
      {"Text9", "Label11"}, {"Combo1", "Label3"}, {"Combo2", "Label4"},
  };
  for (const auto& [box, label] : expected) EXPECT_EQ(NameLabel(form, box), label) << box;
}

// Of the same container only, to the box's left, on the line of its middle, the nearest; never
// a link.
TEST(NameLabelTest, OnlyALabelOnTheBoxsLineAndToItsLeft) {
  std::vector<ControlSpec> rows = {
      Captioned(ControlKind::kFrame, "Frame1", "", "", {0, 0, 3000, 3000}),
      Box(ControlKind::kTextBox, "Text1", "", {1000, 100, 500, 300}),
      Captioned(ControlKind::kLabel, "Far", "", "Far", {0, 100, 300, 300}),
      Captioned(ControlKind::kLabel, "Near", "", "Near", {400, 150, 500, 250}),
      Captioned(ControlKind::kLabel, "Right", "", "Right", {1600, 100, 500, 300}),
      Captioned(ControlKind::kLabel, "Inside", "Frame1", "Inside", {0, 100, 900, 300}),
      Box(ControlKind::kTextBox, "Text2", "", {1000, 1000, 500, 300}),
      Captioned(ControlKind::kLabel, "Above", "", "Above", {0, 600, 900, 300}),
      Captioned(ControlKind::kLabel, "Link", "", "Link", {0, 1000, 900, 300}),
  };
  rows.back().handCursor = true;
  HeadlessHost host;
  const Form form(host, FixedWindow("Test", "Test", {3000, 3000}), rows);
  EXPECT_EQ(NameLabel(form, "Text1"), "Near");
  EXPECT_EQ(NameLabel(form, "Text2"), "(none)");
}

}  // namespace
}  // namespace ksv::ui
