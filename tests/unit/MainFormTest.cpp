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

struct PickedCase {
  int yearIndex;  // from 2025
  int monthIndex;
  const char* text2;
  const char* note;
};

// The exchange closed on the third Friday: the pickers give the Thursday the options expire on,
// and the note says why.
TEST(MainFormTest, ThePickersGiveTheThursdayBeforeAClosedThirdFriday) {
  Started started({15360, 11520}, {2025, 1, 10});
  ui::Form& form = started.mainForm.Form();
  form["Option2"].UserClick();
  const PickedCase cases[] = {
      {0, 3, "Apr 17, 2025", "Good Friday: options expire on Thursday"},
      {1, 5, "Jun 18, 2026", "Juneteenth: options expire on Thursday"},
      {2, 5, "Jun 17, 2027", "Juneteenth: options expire on Thursday"},
      {0, 4, "May 16, 2025", ""},
  };
  for (const PickedCase& c : cases) {
    form["Combo1"].UserChoseEntry(c.yearIndex);
    form["Combo2"].UserChoseEntry(c.monthIndex);
    EXPECT_EQ(form["Text2"].Text(), c.text2);
    EXPECT_EQ(form["lblDateNote"].Text(), c.note) << c.text2;
  }
}

// A typed expiration date on which the exchange does not trade is noted, not refused; without
// the pickers the second date is no expiration and gets no note.
TEST(MainFormTest, ATypedExpirationWithoutTradingGetsANote) {
  Started started({15360, 11520}, {2025, 1, 10});
  ui::Form& form = started.mainForm.Form();
  form["Option3"].UserClick();
  const std::pair<const char*, const char*> cases[] = {
      {"Apr 18, 2025", "Good Friday: no trading"},
      {"Apr 19, 2025", "A Saturday: no trading"},
      {"Jan 9, 2025", "Mourning for President Carter: no trading"},
      {"Apr 17, 2025", ""},
      {"not a date", ""},
  };
  for (const auto& [typed, note] : cases) {
    form["Text2"].UserEditedText(typed);
    EXPECT_EQ(form["lblDateNote"].Text(), note) << typed;
  }
  form["Text2"].UserEditedText("Apr 18, 2025");
  form["Option1"].UserClick();
  EXPECT_EQ(form["lblDateNote"].Text(), "");
  form["Text2"].UserEditedText("Apr 18, 2025");
  EXPECT_EQ(form["lblDateNote"].Text(), "");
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
