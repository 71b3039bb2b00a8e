#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/StdFiles.h"
#include "tests/unit/FailingFiles.h"
#include "settings/Settings.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

Money Amount(double value) { return M(value).value(); }

TEST(SettingsTest, AmountsAreWrittenAsTheFileHoldsThem) {
  const std::pair<double, const char*> cases[] = {
      {9.99, " 9.99 "}, {15, " 15 "}, {1.25, " 1.25 "}, {0.75, " .75 "},
      {-3, "-3 "},      {-0.5, "-.5 "}, {0, " 0 "},     {0.0001, " .0001 "}};
  for (const auto& [amount, text] : cases) {
    EXPECT_EQ(SettingsAmountText(Amount(amount)), text) << amount;
  }
}

TEST(SettingsTest, WhatIsWrittenReadsBackTheSame) {
  const Commissions fees{Amount(9.99), Amount(-3), Amount(0.75), Amount(0), Amount(1234.5678)};
  Commissions read;
  EXPECT_EQ(ReadSettingsText(SettingsFileText(fees), read), 5);
  EXPECT_EQ(read.stockTrade, fees.stockTrade);
  EXPECT_EQ(read.optionTrade, fees.optionTrade);
  EXPECT_EQ(read.perOptionTrade, fees.perOptionTrade);
  EXPECT_EQ(read.optionExecute, fees.optionExecute);
  EXPECT_EQ(read.perOptionExecute, fees.perOptionExecute);
  EXPECT_EQ(SettingsFileText({}).size(), 5 * 5 + 14 * 3u);  // " 0 \r\n" five times, "0\r\n"
}

TEST(SettingsTest, TheReaderIsPositionalAndStopsAtAFault) {
  struct Case {
    const char* text;
    int read;
    double third;
  };
  const Case cases[] = {
      {"1\r\n2\r\n3\r\n4\r\n5", 5, 3},    // five lines only
      {" 1 , 2 ,3.,4 5", 5, 3},           // commas and blanks separate; a bare point is fine
      {"1\r\n2\r\n", 2, 0},               // too short
      {"1\r\n2\r\nthree\r\n4\r\n5", 2, 0},  // text where an amount should be
      {"1\r\n2\r\n--5\r\n4\r\n5", 2, 0},     // a doubled sign is no amount
      {"1\r\n2\r\n+-5\r\n4\r\n5", 2, 0},
      {"1\r\n2\r\n.\r\n4\r\n5", 2, 0},       // nor is a text without digits
      {"1\r\n2\r\n-.\r\n4\r\n5", 2, 0},
      {"1\r\n2\r\n1..\r\n4\r\n5", 2, 0},     // nor a second point
      {"1\r\n2\r\n-7.\r\n4\r\n5", 5, -7},    // a point without decimals is an amount
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    Commissions fees{Amount(9), Amount(9), Amount(9), Amount(9), Amount(9)};
    EXPECT_EQ(ReadSettingsText(c.text, fees), c.read) << c.text;
    EXPECT_EQ(fees.perOptionTrade, Amount(c.third)) << c.text;
  }
}

std::vector<std::string> MessageTexts(const ui::HeadlessHost& host) {
  std::vector<std::string> texts;
  for (const ui::ShownMessage& message : host.Messages()) {
    EXPECT_EQ(message.box.title, "Error");
    texts.push_back(message.box.text);
  }
  return texts;
}

TEST(SettingsTest, AFolderThatCannotBeWrittenGivesOneMessagePerStep) {
  FailingFiles files;
  files.failCreate = true;
  ui::HeadlessHost host;
  SaveSettings({"C:\\Kestrova\\"}, {}, files, host);
  const std::string why = "Access is denied. saving INI file doing ";
  EXPECT_EQ(MessageTexts(host),
            (std::vector<std::string>{why + "saving program INI file", why + "StockTradeCommission",
                                      why + "OptionTradeCommission",
                                      why + "PerOptionTradeCommission",
                                      why + "OptionExecuteCommission",
                                      why + "PerOptionExecuteCommission", why + "0"}));
  EXPECT_TRUE(files.committed.empty());
}

TEST(SettingsTest, AFailedWriteIsReportedUnderItsStepAndNothingReplacesTheFile) {
  FailingFiles files;
  files.failFromWrite = 3;  // the fourth fee line
  ui::HeadlessHost host;
  SaveSettings({"C:\\Kestrova\\"}, {}, files, host);
  const std::string why = "There is not enough space on the disk. saving INI file doing ";
  EXPECT_EQ(MessageTexts(host),
            (std::vector<std::string>{why + "OptionExecuteCommission",
                                      why + "PerOptionExecuteCommission", why + "0"}));
  EXPECT_TRUE(files.committed.empty());
}

TEST(SettingsTest, AReplaceThatFailsIsTheLastStepsFailure) {
  FailingFiles files;
  files.failCommit = true;
  ui::HeadlessHost host;
  SaveSettings({"C:\\Kestrova\\"}, {}, files, host);
  EXPECT_EQ(MessageTexts(host),
            (std::vector<std::string>{"The file is in use. saving INI file doing 0"}));
}

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("ksv-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    programFolder_ = folder_.string() + "/";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string FileText() const {
    std::ifstream file(folder_ / kSettingsFileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
  std::string programFolder_;
  platform::StdFiles files_;
  ui::HeadlessHost host_;
};

TEST_F(SettingsFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  std::ofstream(folder_ / kSettingsFileName) << "old";
  const Commissions fees{Amount(9.99), Amount(15), Amount(1.25), Amount(15), Amount(0.75)};
  SaveSettings({programFolder_}, fees, files_, host_);
  EXPECT_TRUE(host_.Messages().empty());
  EXPECT_EQ(FileText(), SettingsFileText(fees));
  EXPECT_TRUE(FileText().starts_with(" 9.99 \r\n 15 \r\n 1.25 \r\n 15 \r\n .75 \r\n0\r\n"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            1);

  Commissions loaded;
  LoadSettings({programFolder_}, loaded, files_, host_);
  EXPECT_EQ(loaded.perOptionExecute, Amount(0.75));
  EXPECT_TRUE(host_.Messages().empty());
}

// A KSV.INI far larger than the program writes (here a sparse 12 GB) is not read: the fees are
// 0, the message says why, and the file stays as it was.
TEST_F(SettingsFileTest, AFileTooLargeToHoldFeesIsNotReadAndLeftAsItIs) {
  const std::filesystem::path path = folder_ / kSettingsFileName;
  for (const std::uintmax_t size :
       {std::uintmax_t{platform::kSettingsReadLimit + 1}, std::uintmax_t{12} << 30}) {
    std::ofstream(path, std::ios::binary) << " 9.99 \r\n";
    std::filesystem::resize_file(path, size);
    Commissions fees{Amount(1), Amount(1), Amount(1), Amount(1), Amount(1)};
    ui::HeadlessHost host;
    LoadSettings({programFolder_}, fees, files_, host);
    EXPECT_TRUE(fees.AllZero()) << size;
    EXPECT_EQ(MessageTexts(host),
              (std::vector<std::string>{"The settings file KSV.INI is too large to hold fees (more "
                                        "than 64 KB). All five fees were set to 0; the file was "
                                        "left as it is."}))
        << size;
    EXPECT_EQ(std::filesystem::file_size(path), size);
  }
  // At the limit it is read.
  std::filesystem::resize_file(path, platform::kSettingsReadLimit);
  Commissions fees;
  LoadSettings({programFolder_}, fees, files_, host_);
  EXPECT_EQ(fees.stockTrade, Amount(9.99));
}

// A link where the save makes its temporary file is never written through: the save fails,
// naming it, and the file it leads to keeps its content and its place.
TEST_F(SettingsFileTest, ALinkAtTheTemporaryFileIsNotFollowed) {
  const std::filesystem::path victim = folder_ / "victim.txt";
  std::ofstream(victim) << "precious";
  std::ofstream(folder_ / kSettingsFileName) << " 1 \r\n";
  std::filesystem::create_symlink(victim, folder_ / "KSV.INI.new");
  SaveSettings({programFolder_}, {}, files_, host_);
  const std::string why = programFolder_ +
                          "KSV.INI.new is not a file of our own (a link, a folder or a file with "
                          "a second name); it was left as it is. saving INI file doing ";
  const std::vector<std::string> texts = MessageTexts(host_);
  ASSERT_EQ(texts.size(), 7u);
  EXPECT_EQ(texts[0], why + "saving program INI file");
  EXPECT_EQ(texts[6], why + "0");
  std::ifstream kept(victim);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(folder_ / "KSV.INI.new"));
  EXPECT_EQ(FileText(), " 1 \r\n");
}

TEST_F(SettingsFileTest, NoFileIsNoErrorAndKeepsTheFeesAtZero) {
  Commissions fees;
  LoadSettings({programFolder_}, fees, files_, host_);
  EXPECT_TRUE(fees.AllZero());
  EXPECT_TRUE(host_.Messages().empty());
}

}  // namespace
}  // namespace ksv
