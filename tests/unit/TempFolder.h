#pragma once
// A folder of its own for one test, removed with everything in it at the end; `path` ends in
// "/" so that a file name can be appended, as to ProgramFolder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace ksv {

struct TempFolder {
  TempFolder()
      : folder(std::filesystem::temp_directory_path() /
               ("ksv-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::create_directories(folder);
    path = folder.string() + "/";
  }
  ~TempFolder() { std::filesystem::remove_all(folder); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::filesystem::path folder;
  std::string path;
};

}  // namespace ksv
