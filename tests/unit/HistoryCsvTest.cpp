#include <gtest/gtest.h>

#include <string>

#include "history/HistoryCsv.h"
#include "history/PreviousForm.h"
#include "history/SaveFolder.h"
#include "platform/fake/FakePrinter.h"
#include "tests/unit/FailingFiles.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

TEST(HistoryCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe) {
  const struct {
    std::string text;
    std::string field;
  } cases[] = {
      {"", ""},
      {"plain 1.5", "plain 1.5"},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"M\xC3\xBC", "M\xC3\xBC"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// The analysis's columns close every row, empty where a run has none.
TEST(HistoryCsvTest, TheAnalysisColumnsComeAfterTheResults) {
  HistoryRecord analysed{{}, "Sell put", {}, {"30.73", "5.00", "64.30", "49.90", "-27.36"}};
  HistoryRecord plain{{}, "Buy/Sell Stock", {}};
  const std::string csv = HistoryCsv({analysed, plain});
  const std::string header =
      "Protection provided by call: Percent Protection,"
      "Analysis: Volatility (%),Analysis: Interest rate (%),"
      "Analysis: Chance of a profit (%),Analysis: Chance of exercise (%),"
      "Analysis: Expected profit,Roll: Campaign,";
  EXPECT_NE(csv.find(header), std::string::npos);
  // The seven roll columns stay empty for a calculation.
  EXPECT_NE(csv.find(",30.73,5.00,64.30,49.90,-27.36,,,,,,,\r\n"), std::string::npos);
  EXPECT_EQ(csv.substr(csv.size() - 14), ",,,,,,,,,,,,\r\n");
}

// A roll's figures go at the very end, after the columns a calculation fills.
TEST(HistoryCsvTest, ARollFillsTheLastColumns) {
  RollRecord roll;
  roll.campaign = 2;
  roll.result.after.rolls = 3;
  roll.result.rollNet = M(-242.5).value();
  roll.result.expires.profit = M(557.25).value();
  roll.result.exercised.profit = M(431.5).value();
  roll.result.breakEven = M(120.4275).value();
  HistoryRecord covered = {{}, "Roll option", {}, {}, roll};
  roll.result.potentialLoss = M(12052.75).value();
  HistoryRecord withLoss = {{}, "Roll option", {}, {}, roll};
  roll.result.breakEven = std::nullopt;  // a loss at every price
  HistoryRecord noBreakEven = {{}, "Roll option", {}, {}, roll};
  const std::string csv = HistoryCsv({covered, withLoss, noBreakEven});
  EXPECT_NE(csv.find("Analysis: Expected profit,Roll: Campaign,Roll: Number,Roll: Net credit,"
                     "Roll: Campaign profit if it expires,Roll: Campaign profit if exercised,"
                     "Roll: Break-even,Roll: Potential loss\r\n"),
            std::string::npos);
  EXPECT_NE(csv.find(",,,,,2,3,-242.5,557.25,431.5,120.4275,Infinite\r\n"), std::string::npos);
  EXPECT_NE(csv.find(",,,,,2,3,-242.5,557.25,431.5,120.4275,12052.75\r\n"), std::string::npos);
  EXPECT_NE(csv.find(",,,,,2,3,-242.5,557.25,431.5,,12052.75\r\n"), std::string::npos);
}

// The history window on the headless host, with files that can be made to fail.
class SaveHistoryTest : public testing::Test {
 protected:
  void SetUp() override { previous_.ShowHistory(); }

  void ClickSave() { (*previous_.Form())["Command3"].UserClick(); }

  ui::HeadlessHost host_;
  HistoryLines lines_;
  HistoryRecords records_;
  platform::FakePrinter printer_;
  FailingFiles files_;
  PreviousForm previous_{host_, lines_, records_, printer_, files_};
};

TEST_F(SaveHistoryTest, TheDialogOffersTheDefaultNameAndAnEmptyHistoryWritesTheHeader) {
  host_.QueueSavePath("C:\\Users\\trader\\Kestrova history.csv");
  ClickSave();
  ASSERT_EQ(host_.SaveRequests().size(), 1u);
  EXPECT_EQ(host_.SaveRequests()[0].defaultName, "Kestrova history.csv");
  EXPECT_EQ(host_.SaveRequests()[0].extension, "csv");
  EXPECT_TRUE(host_.Messages().empty());
  EXPECT_EQ(files_.committed, HistoryCsv({}));
  EXPECT_EQ(files_.committed.substr(0, 8), "\xEF\xBB\xBFMade,");
  EXPECT_EQ(files_.committed.find("\r\n"), files_.committed.size() - 2);
}

TEST_F(SaveHistoryTest, CancellingWritesNothing) {
  host_.QueueSavePath(std::nullopt);
  ClickSave();
  EXPECT_EQ(host_.SaveRequests().size(), 1u);
  EXPECT_TRUE(files_.committed.empty());
  EXPECT_TRUE(host_.Messages().empty());
}

TEST_F(SaveHistoryTest, EachFailingStepIsReportedOnceInTheSystemsWordsAndCommitsNothing) {
  const struct {
    bool failCreate;
    int failFromWrite;
    bool failCommit;
    const char* description;
  } cases[] = {
      {true, -1, false, "Access is denied."},
      {false, 0, false, "There is not enough space on the disk."},
      {false, -1, true, "The file is in use."},
  };
  for (const auto& c : cases) {
    ui::HeadlessHost host;
    FailingFiles files;
    files.failCreate = c.failCreate;
    files.failFromWrite = c.failFromWrite;
    files.failCommit = c.failCommit;
    PreviousForm previous(host, lines_, records_, printer_, files);
    previous.ShowHistory();
    host.QueueSavePath("D:\\full.csv");
    (*previous.Form())["Command3"].UserClick();
    ASSERT_EQ(host.Messages().size(), 1u) << c.description;
    EXPECT_EQ(host.Messages()[0].box.title, "Error");
    EXPECT_EQ(host.Messages()[0].box.text,
              std::string("The history could not be saved as D:\\full.csv.\r\n") + c.description);
    EXPECT_TRUE(files.committed.empty()) << c.description;
  }
}

// The dialog opens in Documents first, then where the last file went, also in a window opened
// again; a cancelled or failed save leaves that as it was.
TEST_F(SaveHistoryTest, TheDialogOpensInDocumentsThenWhereTheLastFileWent) {
  host_.SetDocumentsFolder("C:\\Users\\trader\\Documents");
  host_.QueueSavePath("D:\\Trades\\1998\\first.csv");
  ClickSave();
  host_.QueueSavePath(std::nullopt);
  ClickSave();
  (*previous_.Form())["Command1"].UserClick();
  previous_.ShowHistory();
  files_.failCreate = true;
  host_.QueueSavePath("E:\\Locked\\second.csv");
  ClickSave();
  ClickSave();
  const std::vector<ui::SaveFileRequest> asked = host_.SaveRequests();
  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[0].initialFolder, "C:\\Users\\trader\\Documents");
  EXPECT_EQ(asked[1].initialFolder, "D:\\Trades\\1998");
  EXPECT_EQ(asked[2].initialFolder, "D:\\Trades\\1998");
  EXPECT_EQ(asked[3].initialFolder, "D:\\Trades\\1998");
}

// Without a Documents folder the system chooses, as it does for a dialog given no folder.
TEST_F(SaveHistoryTest, WithoutDocumentsTheSystemChoosesUntilAFileIsSaved) {
  host_.SetDocumentsFolder(std::nullopt);
  host_.QueueSavePath("C:\\kept.csv");
  ClickSave();
  ClickSave();
  ASSERT_EQ(host_.SaveRequests().size(), 2u);
  EXPECT_EQ(host_.SaveRequests()[0].initialFolder, "");
  EXPECT_EQ(host_.SaveRequests()[1].initialFolder, "C:\\");
}

TEST(SaveFolderTest, TheFolderOfAPathKeepsOnlyARootsSeparator) {
  const struct {
    const char* path;
    const char* folder;
  } cases[] = {
      {"C:\\Users\\trader\\h.csv", "C:\\Users\\trader"},
      {"C:\\h.csv", "C:\\"},
      {"C:/data/h.csv", "C:/data"},
      {"\\\\server\\share\\h.csv", "\\\\server\\share"},
      {"\\h.csv", "\\"},
      {"h.csv", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FolderOfPath(c.path), c.folder) << c.path;
}

}  // namespace
}  // namespace ksv
