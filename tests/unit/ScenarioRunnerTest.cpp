#include <gtest/gtest.h>

#include <string>

#include "tools/runner/HeadlessTarget.h"
#include "tools/runner/Interpreter.h"

namespace ksv::scenario {
namespace {

using namespace std::string_literals;

FileResult RunText(const std::string& text) {
  HeadlessTarget target;
  return RunScript(ParseScript(text), target, {});
}

// A script that asks for what cannot be read fails on its line with the reason; the runner
// itself goes on to the next file.
TEST(ScenarioRunnerTest, AFileThatCannotBeReadFailsWithItsReason) {
  const std::pair<std::string, const char*> cases[] = {
      {"start\nfile . \"\"\n", ". is not a file"},
      {"start\nfile KSV.INI \"\"\n", "there is no file KSV.INI"},
      {"start\nfile \"KSV.INI\0x\" \"\"\n"s, "a file name cannot hold a NUL"},
  };
  for (const auto& [text, reason] : cases) {
    const FileResult result = RunText(text);
    EXPECT_EQ(result.kind, FileResult::kFail) << reason;
    EXPECT_EQ(result.line, 2) << reason;
    EXPECT_EQ(result.detail, reason);
  }
}

TEST(ScenarioRunnerTest, AFileOfTheProgramFolderReadsBack) {
  const FileResult result = RunText(
      "ini \" 1 \\r\\n 2 \\r\\n 3 \\r\\n 4 \\r\\n 5 \\r\\n\"\nstart\n"
      "file KSV.INI \" 1 \\r\\n 2 \\r\\n 3 \\r\\n 4 \\r\\n 5 \\r\\n\"\n");
  EXPECT_EQ(result.kind, FileResult::kPass) << result.detail;
}

}  // namespace
}  // namespace ksv::scenario
