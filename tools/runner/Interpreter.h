#pragma once
// Runs one scenario against a target and says how it went.

#include <string>

#include "tools/runner/Language.h"
#include "tools/runner/Target.h"

namespace ksv::scenario {

struct FileResult {
  enum Kind { kPass, kFail, kSkip } kind = kPass;
  int line = 0;
  std::string detail;
};

struct RunOptions {
  // The instruction file that the project ships, for "helpfile shipped".
  std::string shippedHelpFile;
};

FileResult RunScript(const Script& script, Target& target, const RunOptions& options);

// "PASS FILE", "FAIL FILE:LINE: ...", "SKIP FILE:LINE: ...".
std::string ReportLine(const std::string& file, const FileResult& result);

}  // namespace ksv::scenario
