#include <gtest/gtest.h>

#include <vector>

#include "ui/Form.h"
#include "ui/HeadlessHost.h"
#include "ui/Specs.h"

namespace ksv::ui {
namespace {

std::vector<ControlSpec> Rows() {
  return {Box(ControlKind::kTextBox, "Text1", "", {0, 0, 100, 100}),
          Captioned(ControlKind::kFrame, "Frame1", "", "Frame", {0, 0, 100, 100}),
          Captioned(ControlKind::kLabel, "Label1", "Frame1", "Label", {0, 0, 100, 100})};
}

// A misspelt name stops the program in every build, where a test sees it.
TEST(FormNamesDeathTest, AMissingNameFailsLoudly) {
  HeadlessHost host;
  const Form form(host, FixedWindow("MainForm", "Kestrova", {1000, 1000}), Rows());
  EXPECT_EQ(&form["Label1"], form.Find("Label1"));
  EXPECT_EQ(form.Find("Text10"), nullptr);
  EXPECT_DEATH(form["Text10"], "no control Text10 on MainForm");
  std::vector<ControlSpec> orphan = Rows();
  orphan[2].parent = "Frame2";
  EXPECT_DEATH(Form(host, FixedWindow("MainForm", "Kestrova", {1000, 1000}), orphan),
               "no parent Frame2 on MainForm");
}

}  // namespace
}  // namespace ksv::ui
