#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/FileExists.h"

namespace ksv {
namespace {

namespace fs = std::filesystem;

std::string Utf8(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

class FileExistsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("ksv_file_exists_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "sub");
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string MakeFile(const std::u8string& name) {
    const fs::path path = folder_ / fs::path(name);
    std::ofstream(path) << "x";
    return Utf8(path);
  }

  fs::path folder_;
};

TEST_F(FileExistsTest, FindsFilesOfAnyName) {
  EXPECT_TRUE(FileExists(MakeFile(u8"KSV.txt")));
  EXPECT_TRUE(FileExists(MakeFile(u8".hidden")));
  EXPECT_TRUE(FileExists(MakeFile(u8"Kurs \u00fc\u20ac \u6587.txt")));
  EXPECT_TRUE(FileExists(MakeFile(u8"empty name.ini")));
}

TEST_F(FileExistsTest, DropsOneTrailingNul) {
  const std::string path = MakeFile(u8"KSV.INI");
  EXPECT_TRUE(FileExists(path + '\0'));
  EXPECT_FALSE(FileExists(path + '\0' + '\0'));
  EXPECT_FALSE(FileExists(path + '\0' + "tail"));
}

TEST_F(FileExistsTest, SaysNoToFoldersMissingFilesAndBadPaths) {
  const std::string file = MakeFile(u8"KSV.txt");
  EXPECT_FALSE(FileExists(Utf8(folder_)));
  EXPECT_FALSE(FileExists(Utf8(folder_ / "sub")));
  EXPECT_FALSE(FileExists(Utf8(folder_ / "missing.txt")));
  EXPECT_FALSE(FileExists(file + "/below-a-file"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(std::string(1, '\0')));
  EXPECT_FALSE(FileExists("\xFF\xFE not UTF-8"));
}

TEST_F(FileExistsTest, FollowsLinksToTheirTarget) {
  const std::string file = MakeFile(u8"target.txt");
  std::error_code error;
  fs::create_symlink(fs::path(std::u8string(file.begin(), file.end())), folder_ / "link", error);
  if (error) GTEST_SKIP() << "no symbolic links here";
  fs::create_symlink(folder_ / "nowhere", folder_ / "dangling", error);
  fs::create_directory_symlink(folder_ / "sub", folder_ / "folderLink", error);
  EXPECT_TRUE(FileExists(Utf8(folder_ / "link")));
  EXPECT_FALSE(FileExists(Utf8(folder_ / "dangling")));
  EXPECT_FALSE(FileExists(Utf8(folder_ / "folderLink")));
}

}  // namespace
}  // namespace ksv
