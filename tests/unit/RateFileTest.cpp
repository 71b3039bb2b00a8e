// KSVRATE.INI as the chart reads it: one rate that the rate box takes, or the default rate with
// the kind of message a bad KSV.INI gets, and the file left as it is.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "chart/RateFile.h"
#include "ui/HeadlessHost.h"

namespace ksv {
namespace {

// Files in memory that honour the read's limit and count the replaces.
class MemoryFiles final : public platform::Files {
 public:
  std::map<std::string, std::string> files;
  std::optional<std::string> readError;
  int replaces = 0;

  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  platform::ReadResult ReadAll(const std::string& path, std::uint64_t limit) override {
    if (readError) return {false, {}, *readError};
    return platform::WithinLimit(files.at(path), limit);
  }
  platform::ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) override {
    return ReadAll(path, limit);
  }
  std::unique_ptr<platform::FileWriter> BeginReplace(const std::string&,
                                                     std::string& error) override {
    ++replaces;
    error = "Access is denied.";
    return nullptr;
  }
  platform::Failure MakeFolder(const std::string&) override { return std::nullopt; }
};

const std::string kFolder = "C:\\Kestrova\\";
const std::string kPath = kFolder + kRateFileName;
const std::string kNotARate =
    "The rate file KSVRATE.INI does not hold one interest rate between -10 and 100. The interest "
    "rate is 5 %, the default.";

struct Case {
  const char* what;
  std::string content;
  std::string rate;
  std::string message;  // empty for none
};

TEST(RateFile, OneRateOrTheDefaultWithAMessage) {
  const Case cases[] = {
      {"a rate", "4.25\r\n", "4.25", ""},
      {"without its line end", "4.25", "4.25", ""},
      {"typed with a percent sign", " 4.5 %\r\n", " 4.5 %", ""},
      {"a negative rate", "-0.5\r\n", "-0.5", ""},
      {"empty", "", "5", kNotARate},
      {"a line end alone", "\r\n", "5", kNotARate},
      {"letters", "abc\r\n", "5", kNotARate},
      {"a number and letters", "52abc\r\n", "5", kNotARate},
      {"not a number", "nan\r\n", "5", kNotARate},
      {"out of range", "-99999\r\n", "5", kNotARate},
      {"two lines", "4.25\r\n3\r\n", "5", kNotARate},
      {"binary",
       std::string("\x7F"
                   "ELF\x02\x01\x00\xFF",
                   8),
       "5", kNotARate},
      {"UTF-16",
       std::string("\xFF\xFE"
                   "4\0.\0"
                   "2\0"
                   "5\0",
                   10),
       "5", kNotARate},
      {"one line of a megabyte", std::string(1 << 20, '1'), "5",
       "The rate file KSVRATE.INI is too large to hold a rate (more than 64 KB). The interest "
       "rate is 5 %, the default; the file was left as it is."},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    files.files[kPath] = c.content;
    ui::HeadlessHost host;
    EXPECT_EQ(LoadRateText(files, {kFolder}, NumberLocale(), host), c.rate) << c.what;
    if (c.message.empty()) {
      EXPECT_TRUE(host.Messages().empty()) << c.what;
    } else {
      ASSERT_EQ(host.Messages().size(), 1u) << c.what;
      EXPECT_EQ(host.Messages()[0].box.text, c.message) << c.what;
      EXPECT_EQ(host.Messages()[0].box.title, "Error") << c.what;
    }
    EXPECT_EQ(files.files[kPath], c.content) << c.what;
    EXPECT_EQ(files.replaces, 0) << c.what;
  }
}

TEST(RateFile, NoFileIsTheDefaultWithoutAWordAndAnUnreadableOneIsSaid) {
  MemoryFiles files;
  ui::HeadlessHost host;
  EXPECT_EQ(LoadRateText(files, {kFolder}, NumberLocale(), host), "5");
  EXPECT_TRUE(host.Messages().empty());
  files.files[kPath] = "4";
  files.readError = "The process cannot access the file.";
  EXPECT_EQ(LoadRateText(files, {kFolder}, NumberLocale(), host), "5");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages()[0].box.text,
            "The rate file KSVRATE.INI could not be read (The process cannot access the file.). "
            "The interest rate is 5 %, the default.");
}

// A rate saved as typed where the locale writes a decimal comma reads back there.
TEST(RateFile, TheLocalesDecimalPointReadsBack) {
  MemoryFiles files;
  files.files[kPath] = "4,25\r\n";
  NumberLocale german;
  german.decimalPoint = ",";
  german.groupSeparator = ".";
  ui::HeadlessHost host;
  EXPECT_EQ(LoadRateText(files, {kFolder}, german, host), "4,25");
  EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
}  // namespace ksv
