#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwin/MainControls.h"
#include "mainwin/MainFormLayout.h"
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

// The main window resolves every name its code uses as it is built, so a name missing from its
// layout fails the first test that builds it, not a click in a path that no test takes.
TEST(FormNamesDeathTest, TheMainWindowResolvesItsNamesWhenBuilt) {
  HeadlessHost host;
  const Form form(host, MainFormSpec(), MainFormControls());
  const MainControls controls(form);
  EXPECT_EQ(&controls.KindButton(7), form.Find("Option7"));
  for (const char* name : {"mnuAbout", "Combo2", "Label11", "lblPercentProtection", "Option6"}) {
    std::vector<ControlSpec> rows = MainFormControls();
    for (ControlSpec& row : rows) {
      if (row.name == name) row.name += "x";
    }
    const Form misspelt(host, MainFormSpec(), rows);
    EXPECT_DEATH(MainControls{misspelt}, std::string("no control ") + name + " on MainForm");
  }
}

}  // namespace
}  // namespace ksv::ui
