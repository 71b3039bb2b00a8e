#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "mainwin/MainForm.h"
#include "platform/fake/FakeServices.h"
#include "tests/unit/NamedCases.h"
#include "ui/HeadlessHost.h"
#include "ui/NameLabel.h"

namespace ksv {
namespace {

using test::PrintTo;

// Whether the text holds the part; the whole text is shown when it does not.
testing::AssertionResult Holds(const std::string& text, std::string_view part) {
  if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "no \"" << part << "\" in \"" << text << "\"";
}

struct Started {
  Started() {
    host.SetScreenSize({15360, 11520});
    services.clock.today = {2027, 1, 4};
    mainForm.Start();
  }
  ui::Form& Main() { return mainForm.Form(); }
  ui::Form& Roll() { return *mainForm.Roll().Form(); }

  // 100 shares bought at 120.36 and the 120 call sold at 2.52.
  void CalculateCoveredCall() {
    Main()["Option7"].UserClick();
    Main()["Text8"].UserEditedText("XYZ");
    Main()["Text1"].UserEditedText("Jan 4, 2027");
    Main()["Text2"].UserEditedText("Jan 15, 2027");
    Main()["Text3"].UserEditedText("120.36");
    Main()["Text6"].UserEditedText("2.52");
    Main()["Text7"].UserEditedText("1");
    Main()["Text9"].UserEditedText("120");
    Main()["Command1"].UserClick();
  }

  // Bought back at 6.20, the 125 call sold at 4.10, expiring in March.
  void TypeRoll() {
    Roll()["Text1"].UserEditedText("Jan 11, 2027");
    Roll()["Text2"].UserEditedText("6.20");
    Roll()["Text4"].UserEditedText("4.10");
    Roll()["Text6"].UserEditedText("125");
    Roll()["Combo1"].UserChoseEntry(0);
    Roll()["Combo2"].UserChoseEntry(2);
    Roll()["Text8"].UserEditedText("126");
  }

  const std::string& LastMessage() {
    static const std::string none;
    return host.Messages().empty() ? none : host.Messages().back().box.text;
  }

  ui::HeadlessHost host;
  platform::FakeServices services;
  ProgramState state;
  MainForm mainForm{host, services.Get(), state};
};

TEST(RollFormTest, OnlyACalculationThatSoldAnOptionCanBeRolled) {
  Started s;
  ui::Control& item = s.Main()["mnuRoll"];
  EXPECT_FALSE(item.Enabled());
  item.UserClick();
  EXPECT_EQ(s.mainForm.Roll().Form(), nullptr);

  s.CalculateCoveredCall();
  EXPECT_TRUE(item.Enabled());
  // Another kind chosen: nothing to roll until it is calculated.
  s.Main()["Option3"].UserClick();
  EXPECT_FALSE(item.Enabled());
  s.Main()["Option1"].UserClick();
  s.Main()["Text1"].UserEditedText("Jan 4, 2027");
  s.Main()["Text2"].UserEditedText("Jan 15, 2027");
  s.Main()["Text3"].UserEditedText("10");
  s.Main()["Text4"].UserEditedText("11");
  s.Main()["Text5"].UserEditedText("100");
  s.Main()["Command1"].UserClick();
  EXPECT_FALSE(item.Enabled());
}

// The check by hand: 125 - 120.36 + 2.52 - 6.20 + 4.10 = 5.06 a share, $506.00 called at 125.
TEST(RollFormTest, ShowsTheCampaignOfTheRoll) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  EXPECT_EQ(s.Roll()["lblRolling"].Text(),
            "Rolling 1 XYZ Jan 15, 2027 call strike $120.00 sold for $2.52, campaign from Jan 4, "
            "2027");
  EXPECT_EQ(s.Roll()["Text5"].Text(), "1");  // the number rolled, by default
  EXPECT_FALSE(s.Roll()["Command2"].Enabled());
  s.TypeRoll();
  // March 2027's third Friday.
  EXPECT_EQ(s.Roll()["Text7"].Text(), "Mar 19, 2027");
  s.Roll()["Command1"].UserClick();
  EXPECT_TRUE(s.host.Messages().empty()) << s.LastMessage();
  const std::string& results = s.Roll()["lblResults"].Text();
  EXPECT_TRUE(Holds(results,
                    "Option closed: received $252.00, bought back for $620.00, profit "
                    "-$368.00"));
  EXPECT_TRUE(Holds(results, "Roll: debit $210.00 after fees"));
  EXPECT_TRUE(Holds(results, "Campaign over 74 days from the first sale"));
  EXPECT_TRUE(Holds(results, "If exercised at $125.00: profit $506.00"));
  EXPECT_TRUE(Holds(results, "New break-even $119.94, potential loss $11,994.00"));
  EXPECT_TRUE(s.Roll()["Command2"].Enabled());
}

// Print has nothing to print before a roll; then it prints the window's texts, line by line,
// and a printer's failure is told as every printout's is.
TEST(RollFormTest, PrintPrintsTheRollShown) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  EXPECT_FALSE(s.Roll()["Command4"].Enabled());
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  ASSERT_TRUE(s.Roll()["Command4"].Enabled());
  s.Roll()["Command4"].UserClick();
  ASSERT_TRUE(s.services.printer.last.has_value());
  const std::vector<std::string>& page = s.services.printer.last->pages.at(0);
  ASSERT_GE(page.size(), 4u);
  EXPECT_EQ(page[2], s.Roll()["lblRolling"].Text());
  EXPECT_EQ(page[4], "Option closed: received $252.00, bought back for $620.00, profit -$368.00");
  EXPECT_EQ(page.back(),
            "Roll 1: sold 1 Mar 19, 2027 call strike $125.00 for $4.10, roll -$210.00, if "
            "exercised $506.00");
  s.services.printer.failure = "The printer is out of paper.";
  s.Roll()["Command4"].UserClick();
  ASSERT_EQ(s.host.Messages().size(), 1u);
  EXPECT_EQ(s.host.Messages().back().box.title, "Printing Error");
}

// Chart waits for a roll, then shows the campaign in the chart window; Roll Again leaves it
// nothing to chart until the next roll, and the next Calculate charts its own run.
TEST(RollFormTest, ChartShowsTheCampaignOfTheLastRoll) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  EXPECT_FALSE(s.Roll()["Command5"].Enabled());
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  ASSERT_TRUE(s.Roll()["Command5"].Enabled());
  s.Roll()["Command5"].UserClick();
  ui::Form* chart = s.mainForm.Payoff().Form();
  ASSERT_NE(chart, nullptr);
  EXPECT_TRUE(chart->Visible());
  EXPECT_TRUE(Holds((*chart)["lblLegend"].Text(), "campaign after roll 1"));
  EXPECT_TRUE(Holds((*chart)["lblLegend"].Text(), "break-even $119.94"));
  s.Roll()["Command2"].UserClick();
  EXPECT_FALSE(s.Roll()["Command5"].Enabled());
  s.Main()["Command1"].UserClick();
  EXPECT_FALSE(Holds((*chart)["lblLegend"].Text(), "campaign"));
}

TEST(RollFormTest, FeesAreThoseOfTheCalculation) {
  Started s;
  s.state.commissions = {M(10).value(), M(15).value(), M(1.25).value(), M(15).value(),
                         M(0.75).value()};
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  const std::string& results = s.Roll()["lblResults"].Text();
  EXPECT_TRUE(Holds(results, "If exercised at $125.00: profit $431.50"));
  EXPECT_TRUE(Holds(results, "Roll: debit $242.50 after fees"));
}

// Each roll again is a line of the campaign, the new option the one rolled next.
TEST(RollFormTest, RollAgainAddsUpTheCampaign) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  s.Roll()["Command2"].UserClick();
  EXPECT_EQ(s.Roll()["Text2"].Text(), "");
  EXPECT_TRUE(
      Holds(s.Roll()["lblRolling"].Text(), "Mar 19, 2027 call strike $125.00 sold for $4.10"));
  // The 125 call bought back at 3 in March, the 130 call sold at 3.50 for June 2027.
  s.Roll()["Text1"].UserEditedText("Mar 1, 2027");
  s.Roll()["Text2"].UserEditedText("3");
  s.Roll()["Text4"].UserEditedText("3.50");
  s.Roll()["Text6"].UserEditedText("130");
  s.Roll()["Text7"].UserEditedText("Jun 18, 2027");
  s.Roll()["Text8"].UserEditedText("131");
  s.Roll()["Command1"].UserClick();
  EXPECT_TRUE(s.host.Messages().empty()) << s.LastMessage();
  const std::string& campaign = s.Roll()["lblCampaign"].Text();
  EXPECT_TRUE(Holds(campaign,
                    "Roll 1: sold 1 Mar 19, 2027 call strike $125.00 for $4.10, roll "
                    "-$210.00"));
  // Cash 42 - 300 + 350 = 92; called at 130: 92 + 964.
  EXPECT_TRUE(Holds(campaign,
                    "\r\nRoll 2: sold 1 Jun 18, 2027 call strike $130.00 for $3.50, roll "
                    "$50.00, if exercised $1,056.00"));
  // A new calculation starts a campaign of its own.
  s.Main()["Command1"].UserClick();
  EXPECT_EQ(s.Roll()["lblCampaign"].Text(), "");
}

// June 2026's third Friday is Juneteenth, when the exchange is closed: the options expire on
// the Thursday before, as the main window's pickers say.
TEST(RollFormTest, ThePickersGiveTheThursdayWhereTheFridayIsAHoliday) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["Text1"].UserEditedText("Jan 5, 2026");
  s.Main()["Text2"].UserEditedText("Jan 16, 2026");
  s.Main()["Command1"].UserClick();
  s.Main()["mnuRoll"].UserClick();
  ASSERT_EQ(s.Roll()["Combo1"].Entries().front(), "2026");
  s.Roll()["Combo1"].UserChoseEntry(0);
  s.Roll()["Combo2"].UserChoseEntry(5);
  EXPECT_EQ(s.Roll()["Text7"].Text(), "Jun 18, 2026");
  EXPECT_EQ(s.Roll()["lblDateNote"].Text(), "Juneteenth: options expire on Thursday");
}

// A screen reader names each box by the label on its left, as a user reads the window.
TEST(RollFormTest, EachBoxIsNamedByItsLabel) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  const std::pair<const char*, const char*> named[] = {{"Text1", "Buy-Back Date"},
                                                       {"Text2", "Buy-Back Price"},
                                                       {"Text3", "New Option Sale Date"},
                                                       {"Text4", "New Option Sale Price"},
                                                       {"Text5", "Number of options"},
                                                       {"Text6", "New Strike Price"},
                                                       {"Text7", "New Expiration Date"},
                                                       {"Combo1", "New Expiration Date"},
                                                       {"Text8", "Stock Price at New Expiration"}};
  for (const auto& [box, caption] : named) {
    const ui::Control* label = ui::NameLabelOf(s.Roll()[box]);
    ASSERT_NE(label, nullptr) << box;
    EXPECT_EQ(label->Text(), caption) << box;
  }
}

// Rolled for a deep debit, bought back at 9 and the 125 call sold at 0.50, the campaign loses
// at every price, without fees 464 + 252 - 900 + 50 at the strike and 12036 + 598 lost at 0:
// the printout says so as the window does.
TEST(RollFormTest, APrintoutWithoutABreakEvenSaysWhy) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()["Text2"].UserEditedText("9.00");
  s.Roll()["Text4"].UserEditedText("0.50");
  s.Roll()["Command1"].UserClick();
  EXPECT_TRUE(s.host.Messages().empty()) << s.LastMessage();
  const std::string line =
      "New break-even: none, a loss at any price, potential loss $12,634.00, protection -5.0 %";
  EXPECT_TRUE(Holds(s.Roll()["lblResults"].Text(), line));
  s.Roll()["Command4"].UserClick();
  ASSERT_TRUE(s.services.printer.last.has_value());
  const std::vector<std::string>& page = s.services.printer.last->pages.at(0);
  ASSERT_GE(page.size(), 10u);
  EXPECT_EQ(page[9], line);
}

// A new call sold for more than the shares cost keeps a profit at every price: 252 - 1 + 13000
// against the 12036 the shares can lose.
TEST(RollFormTest, ACampaignWithoutALossSaysSo) {
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()["Text2"].UserEditedText("0.01");
  s.Roll()["Text4"].UserEditedText("130");
  s.Roll()["Command1"].UserClick();
  EXPECT_TRUE(s.host.Messages().empty()) << s.LastMessage();
  EXPECT_TRUE(Holds(s.Roll()["lblResults"].Text(),
                    "New break-even: none, no loss at any price, potential loss -$1,215.00"));
}

// Each roll is a block of the history of its own, saying which campaign it belongs to.
TEST(RollFormTest, EachRollGoesIntoTheHistory) {
  Started s;
  s.CalculateCoveredCall();
  const size_t calculated = s.state.historyLines.size();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  const std::vector<std::string>& lines = s.state.historyLines;
  ASSERT_GT(lines.size(), calculated);
  EXPECT_EQ(lines[calculated],
            "Campaign 1, Roll 1: sold 1 Mar 19, 2027 call strike $125.00 for $4.10, roll "
            "-$210.00, if exercised $506.00");
  EXPECT_EQ(lines[calculated + 1],
            "Option closed: received $252.00, bought back for $620.00, profit -$368.00");
  EXPECT_EQ(lines.back(), "");
  ASSERT_EQ(s.state.historyRecords.size(), 2u);
  const HistoryRecord& record = s.state.historyRecords.back();
  EXPECT_EQ(record.kind, "Roll option");
  ASSERT_TRUE(record.roll.has_value());
  EXPECT_EQ(record.roll->campaign, 1);
  EXPECT_EQ(record.roll->result.exercised.profit, M(506).value());
  // A new calculation is a new campaign.
  s.Main()["Command1"].UserClick();
  s.TypeRoll();
  s.Roll()["Command1"].UserClick();
  EXPECT_EQ(s.state.historyRecords.back().roll->campaign, 2);
}

struct BadBox {
  const char* name;
  const char* box;
  const char* text;
  const char* message;
};

class RollFormBadBoxTest : public testing::TestWithParam<BadBox> {};

TEST_P(RollFormBadBoxTest, SaysWhichBox) {
  const BadBox& bad = GetParam();
  Started s;
  s.CalculateCoveredCall();
  s.Main()["mnuRoll"].UserClick();
  s.TypeRoll();
  s.Roll()[bad.box].UserEditedText(bad.text);
  s.Roll()["Command1"].UserClick();
  EXPECT_EQ(s.LastMessage(), bad.message);
  EXPECT_EQ(s.Roll()["lblResults"].Text(), "");
  EXPECT_EQ(s.Roll().ActiveControl(), &s.Roll()[bad.box]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBox, RollFormBadBoxTest,
    testing::Values(BadBox{"EmptyBuyBackDate", "Text1", "", "Buy-Back Date is required."},
                    BadBox{"BuyBackDate", "Text1", "Jan 41, 2027", "Invalid Buy-Back Date"},
                    BadBox{"EmptyBuyBackPrice", "Text2", "", "Buy-Back Price is required."},
                    BadBox{"BuyBackPrice", "Text2", "6.20x", "Invalid Buy-Back Price"},
                    BadBox{"NegativeBuyBackPrice", "Text2", "-1", "Invalid Buy-Back Price"},
                    BadBox{"SaleDate", "Text3", "soon", "Invalid New Option Sale Date"},
                    BadBox{"EmptyPremium", "Text4", "", "New Option Sale Price is required."},
                    BadBox{"Premium", "Text4", "1e400", "Invalid New Option Sale Price"},
                    BadBox{"EmptyCount", "Text5", "", "Number of options is required."},
                    BadBox{"Count", "Text5", "2 calls", "Invalid Number of options"},
                    BadBox{"EmptyStrike", "Text6", "", "New Strike Price is required."},
                    BadBox{"Strike", "Text6", "1,25", "Invalid New Strike Price"},
                    BadBox{"EmptyExpiration", "Text7", "", "New Expiration Date is required."},
                    BadBox{"Expiration", "Text7", "March", "Invalid New Expiration Date"},
                    BadBox{"EmptyExpected", "Text8", "",
                           "Stock Price at New Expiration is required."},
                    BadBox{"Expected", "Text8", "$126", "Invalid Stock Price at New Expiration"},
                    BadBox{"BuyBackAfterExpiration", "Text1", "Jan 16, 2027",
                           "Buy-Back Date comes after the option rolled has expired."},
                    BadBox{"ExpirationBeforeBuyBack", "Text7", "Jan 8, 2027",
                           "New Expiration Date comes before the buy-back."},
                    BadBox{"MoreCallsThanShares", "Text5", "2",
                           "Number of options is more calls than the shares held cover."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ksv
