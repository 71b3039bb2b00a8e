#include <gtest/gtest.h>

#include "mainwin/MainForm.h"
#include "platform/fake/FakeServices.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

struct Started {
  explicit Started(ui::Size screen, CivilDate today = {2009, 6, 1}) {
    host.SetScreenSize(screen);
    services.clock.today = today;
    mainForm.Start();
  }
  ui::HeadlessHost host;
  platform::FakeServices services;
  ProgramState state;
  MainForm mainForm{host, services.Get(), state};
};

TEST(MainFormTest, CentresOnTheScreenAndNeverBeyondItsEdges) {
  Started wide({15360, 11520});                  // 1024 by 768 pixels at 15 twips each
  EXPECT_EQ(wide.mainForm.Form().Left(), 2468);  // 4935 / 2 = 2467.5, to the even neighbour
  EXPECT_EQ(wide.mainForm.Form().Top(), 2288);
  Started small({9000, 6000});
  EXPECT_EQ(small.mainForm.Form().Left(), 0);
  EXPECT_EQ(small.mainForm.Form().Top(), 0);
}

TEST(MainFormTest, ThePickersListTheStartYearAndTenMore) {
  Started started({15360, 11520}, {2009, 6, 1});
  const auto& years = started.mainForm.Form()["Combo1"].Entries();
  ASSERT_EQ(years.size(), 11u);
  EXPECT_EQ(years.front(), "2009");
  EXPECT_EQ(years.back(), "2019");
  EXPECT_EQ(started.mainForm.Form()["Combo2"].Entries().front(), "January");
  EXPECT_EQ(started.state.operationCode, 1);
  EXPECT_EQ(started.mainForm.Form().ActiveControl(), &started.mainForm.Form()["Text1"]);
}

TEST(MainFormTest, AfterANewYearTheDefaultYearIsStillTheStartYear) {
  Started started({15360, 11520}, {2009, 12, 31});
  started.services.clock.today = {2010, 1, 2};
  ui::Form& form = started.mainForm.Form();
  form["Option4"].UserClick();
  EXPECT_EQ(form["Combo1"].Text(), "2009");
  EXPECT_EQ(form["Combo2"].Text(), "February");
  EXPECT_EQ(form["Text2"].Text(), "Feb 20, 2009");
}

// A commission form whose window the system will not make is said so once, and the main window
// stays to go on with.
TEST(MainFormTest, ACommissionFormThatCannotBeMadeLeavesTheMainWindow) {
  Started started({15360, 11520});
  started.host.FailToMake("CommissionForm", "Not enough memory resources are available.");
  ui::Form& form = started.mainForm.Form();
  form["mnuCommissions"].UserClick();
  ASSERT_EQ(started.host.Messages().size(), 1u);
  EXPECT_EQ(started.host.Messages()[0].box.title, "Error");
  EXPECT_EQ(started.host.Messages()[0].box.text,
            "Not enough memory resources are available. loading CommissionForm");
  EXPECT_TRUE(form.Visible());
  EXPECT_EQ(started.host.FindForm("CommissionForm"), nullptr);
}

}  // namespace
}  // namespace ksv
