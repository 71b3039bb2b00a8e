// ksv-scenario FILE...: runs scenario files against the calculator on the headless host.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tools/runner/HeadlessTarget.h"
#include "tools/runner/Interpreter.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::string(argv[1]) == "--help") {
    std::printf("usage: ksv-scenario FILE...\n");
    return argc < 2 ? 2 : 0;
  }
  ksv::scenario::RunOptions options;
  if (const char* shipped = std::getenv("KSV_SHIPPED_HELP")) options.shippedHelpFile = shipped;
  int passed = 0, failed = 0, skipped = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string path = argv[i];
    std::ifstream file(path, std::ios::binary);
    ksv::scenario::FileResult result;
    if (!file) {
      result = {ksv::scenario::FileResult::kFail, 0, "cannot read the file"};
    } else {
      const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      ksv::scenario::HeadlessTarget target;
      result = ksv::scenario::RunScript(ksv::scenario::ParseScript(text), target, options);
    }
    std::printf("%s\n", ksv::scenario::ReportLine(path, result).c_str());
    (result.kind == ksv::scenario::FileResult::kPass   ? passed
     : result.kind == ksv::scenario::FileResult::kFail ? failed
                                                       : skipped)++;
  }
  std::printf("%d passed, %d failed", passed, failed);
  if (skipped) std::printf(", %d skipped", skipped);
  std::printf("\n");
  return failed ? 1 : 0;
}
