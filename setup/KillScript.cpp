#include "setup/KillScript.h"

namespace ksv::setup {
namespace {

constexpr char kLineEnd[] = "\r\n";

std::string Line(std::string_view text) {
  return std::string(text) + kLineEnd;
}

}  // namespace

std::optional<std::string> BatchSafeName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  std::string spelt;
  for (const char c : name) {
    if (c < ' ' || c > '~' || c == '"') return std::nullopt;
    spelt += c;
    if (c == '%') spelt += '%';
  }
  return spelt;
}

std::string KillScript(const std::optional<std::string>& batchSafeInstallerName, int tries) {
  // One block: cmd reads and parses all of it before it runs the first line, and its last
  // command ends the batch, so nothing written into the file while the loop waits is ever read.
  std::string script = Line("@echo off") + Line("(");
  if (batchSafeInstallerName) {
    const std::string quoted = "\"" + *batchSafeInstallerName + "\"";
    script += Line("for /l %%t in (1,1," + std::to_string(tries) + ") do (");
    script += Line("if exist " + quoted + " del " + quoted + " 2>nul");
    // The one pause that every Windows has: ping waits a second between its two echoes. By
    // its full path, since cmd looks in the working folder before the system's.
    script +=
        Line("if exist " + quoted + " \"%SystemRoot%\\System32\\ping.exe\" -n 2 127.0.0.1 >nul");
    script += Line(")");
  }
  script += Line(std::string("del \"") + kKillScriptName + "\"");
  script += Line("exit /b");
  script += Line(")");
  return script;
}

}  // namespace ksv::setup
