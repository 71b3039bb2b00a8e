// The headless files against the file system they run on: the bound of a read and what a replace
// does with what lies at its temporary file's name.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/StdFiles.h"
#include "tests/unit/TempFolder.h"

namespace ksv::platform {
namespace {

class StdFilesTest : public testing::Test {
 protected:
  std::string Path(const char* name) const { return temp_.path + name; }
  static std::string Content(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  // Replaces name with content; the failure's description otherwise.
  Failure Replace(const char* name, const std::string& content) {
    std::string error;
    std::unique_ptr<FileWriter> writer = files_.BeginReplace(Path(name), error);
    if (!writer) return error;
    if (Failure failure = writer->Write(content)) return failure;
    return writer->Commit();
  }

  TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.folder;
  StdFiles files_;
};

TEST_F(StdFilesTest, AReadTakesAFileUpToItsLimitAndNoMore) {
  std::ofstream(folder_ / "a", std::ios::binary) << "12345";
  const ReadResult whole = files_.ReadAll(Path("a"), 5);
  ASSERT_TRUE(whole.ok);
  EXPECT_EQ(whole.content, "12345");
  const ReadResult over = files_.ReadAll(Path("a"), 4);
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(over.tooLarge);
  EXPECT_TRUE(over.content.empty());
  // A sparse 12 GB file costs a read of the limit, not of its size.
  std::filesystem::resize_file(folder_ / "a", std::uintmax_t{12} << 30);
  EXPECT_TRUE(files_.ReadAll(Path("a"), kSettingsReadLimit).tooLarge);
  EXPECT_TRUE(files_.ReadAnsiText(Path("a"), kGuideReadLimit).tooLarge);
  const ReadResult missing = files_.ReadAll(Path("none"), 5);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.tooLarge);
}

// A temporary file that an earlier run left is ours: it goes, and the replace goes on.
TEST_F(StdFilesTest, ALeftOverTemporaryFileIsReplaced) {
  std::ofstream(folder_ / "KSV.INI") << "old";
  std::ofstream(folder_ / "KSV.INI.new") << "left over";
  EXPECT_EQ(Replace("KSV.INI", "new"), std::nullopt);
  EXPECT_EQ(Content(folder_ / "KSV.INI"), "new");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "KSV.INI.new"));
}

// A link (to a file or to nothing), a second name of another file, or a folder at the temporary
// file's name fails the replace, naming it, and everything stays as it was.
TEST_F(StdFilesTest, WhatIsNotOurOwnAtTheTemporaryNameFailsTheReplace) {
  const std::filesystem::path victim = folder_ / "victim.txt";
  const std::filesystem::path temporary = folder_ / "KSV.INI.new";
  using Plant = void (*)(const std::filesystem::path& victim, const std::filesystem::path& at);
  const std::pair<const char*, Plant> cases[] = {
      {"a link", [](const auto& v, const auto& at) { std::filesystem::create_symlink(v, at); }},
      {"a link to nothing",
       [](const auto& v, const auto& at) {
         std::filesystem::create_symlink(v.string() + "x", at);
       }},
      {"a hard link",
       [](const auto& v, const auto& at) { std::filesystem::create_hard_link(v, at); }},
      {"a folder", [](const auto&, const auto& at) { std::filesystem::create_directory(at); }},
  };
  for (const auto& [what, plant] : cases) {
    std::ofstream(victim) << "precious";
    std::ofstream(folder_ / "KSV.INI") << "old";
    plant(victim, temporary);
    EXPECT_EQ(Replace("KSV.INI", "new"),
              Path("KSV.INI.new") +
                  " is not a file of our own (a link, a folder or a file with a "
                  "second name); it was left as it is.")
        << what;
    EXPECT_EQ(Content(victim), "precious") << what;
    EXPECT_EQ(Content(folder_ / "KSV.INI"), "old") << what;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temporary))) << what;
    std::filesystem::remove(temporary);
  }
}

}  // namespace
}  // namespace ksv::platform
