#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/History.h"
#include "history/Printing.h"
#include "mainwin/MainForm.h"
#include "platform/fake/FakeServices.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

// The calculator on the headless host, with the fees of the worked examples.
class HistoryTest : public testing::Test {
 protected:
  void SetUp() override {
    state_.commissions.stockTrade = M(10.0).value();
    mainForm_.Start();
  }

  void CalculateStockTrade() {
    ui::Form& form = mainForm_.Form();
    form["Text1"].UserEditedText("Jan 5, 1998");
    form["Text2"].UserEditedText("Feb 4, 1998");
    form["Text3"].UserEditedText("50");
    form["Text4"].UserEditedText("60");
    form["Text5"].UserEditedText("100");
    form["Command1"].UserClick();
  }

  ui::HeadlessHost host_;
  platform::FakeServices services_;
  ProgramState state_;
  MainForm mainForm_{host_, services_.Get(), state_};
};

TEST_F(HistoryTest, AFullHistoryStopsPartwayAndKeepsTheResultsComplete) {
  CalculateStockTrade();  // makes the list window, with its 9 lines
  ASSERT_EQ(state_.historyLines.size(), 9u);
  state_.historyLines.resize(kMaxHistoryLines - 2, "older");
  mainForm_.Form()["Text4"].UserEditedText("70");
  CalculateStockTrade();
  EXPECT_TRUE(host_.Messages().empty());
  ASSERT_EQ(state_.historyLines.size(), kMaxHistoryLines);
  EXPECT_EQ(state_.historyLines[kMaxHistoryLines - 2],
            "Transaction: Buy  100  Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00");
  EXPECT_EQ(state_.historyLines.back(), "     Stock profit");
  EXPECT_EQ(mainForm_.Form()["lblAnnualizedLoss"].Text(), "$60,955.17");
  // The list is not refreshed by the block that reached the limit.
  EXPECT_EQ(mainForm_.History().Form()->operator[]("List1").Entries().size(), 9u);

  CalculateStockTrade();
  EXPECT_EQ(state_.historyLines.size(), kMaxHistoryLines);
  // A record for each block that the history began: the first and the one cut short.
  ASSERT_EQ(state_.historyRecords.size(), 2u);
  EXPECT_EQ(state_.historyRecords[0].kind, "Buy/Sell Stock");
  EXPECT_EQ(state_.historyRecords[1].calc.Text(Box::kText3), "50");
  EXPECT_EQ(
      std::get<Money>(*state_.historyRecords[1].calc.Find(ResultLabel::kStockTransactionProfit)),
      M(980.0).value());
}

// A reader hears one line at a time: a row says its frame, every other line is itself.
TEST(HistoryLineReadingTest, ARowSaysItsFrameAndOtherLinesAreThemselves) {
  const HistoryLines history = {
      "Transaction: Buy  100 XYZ Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00",
      "     Stock profit",
      "Transaction $980.00",
      "Annualized $11,923.37",
      "     Potential Losses",
      "Transaction $5,010.00",
      "",
      "Transaction: Sell  5 XYZ Feb 4, 1998 naked call strike $0.00 for $1.00",
  };
  const std::vector<std::string> heard = {
      history[0],
      "Stock profit",
      "Stock profit, Transaction $980.00",
      "Stock profit, Annualized $11,923.37",
      "Potential Losses",
      "Potential Losses, Transaction $5,010.00",
      "",
      history[7],
  };
  for (size_t i = 0; i < history.size(); ++i) {
    EXPECT_EQ(HistoryLineReading(history, i), heard[i]) << i;
  }
  EXPECT_EQ(HistoryLineReading(history, history.size()), "");
  // A block cut short by a full history, its rows without their frame line: as they are.
  EXPECT_EQ(HistoryLineReading({"Transaction $1.00"}, 0), "Transaction $1.00");
}

TEST(HistoryDocumentTest, PagesHoldTwoEmptyLinesAndFiftyFiveHistoryLines) {
  struct Case {
    size_t lines;
    std::vector<size_t> pageSizes;  // lines on each page, the two empty ones included
  };
  const Case cases[] = {
      {0, {2}},
      {55, {57, 2}},  // a full page is followed by a page with only its empty lines
      {56, {57, 3}},
      {111, {57, 57, 3}},
  };
  for (const Case& c : cases) {
    HistoryLines history;
    for (size_t i = 1; i <= c.lines; ++i) history.push_back("line " + std::to_string(i));
    const platform::PrintDocument document = HistoryDocument(history);
    std::vector<size_t> sizes;
    for (const auto& page : document.pages) {
      sizes.push_back(page.size());
      ASSERT_GE(page.size(), 2u);
      EXPECT_EQ(page[0], "");
      EXPECT_EQ(page[1], "");
    }
    EXPECT_EQ(sizes, c.pageSizes) << c.lines;
  }
  HistoryLines history(56, "x");
  history.back() = "the 56th";
  EXPECT_EQ(HistoryDocument(history).pages[1][2], "the 56th");
}

TEST(PrintingTest, AFailureIsShownOnceWithTheExclamationIcon) {
  ui::HeadlessHost host;
  platform::FakePrinter printer;
  printer.failure = "No printer is installed.";
  PrintHistory({"a line"}, printer, host);
  ASSERT_EQ(host.Messages().size(), 1u);
  const ui::MessageBoxSpec& box = host.Messages()[0].box;
  EXPECT_EQ(box.title, "Printing Error");
  EXPECT_EQ(box.text, "No printer is installed.");
  EXPECT_EQ(box.icon, ui::MessageIcon::kExclamation);
  EXPECT_EQ(box.buttons, ui::MessageButtons::kOk);
  EXPECT_EQ(printer.printed, 0);
}

}  // namespace
}  // namespace ksv
