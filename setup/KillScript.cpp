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

std::string KillScript(const std::optional<std::string>& batchSafeInstallerName) {
  std::string script = Line("@echo off");
  if (batchSafeInstallerName) {
    const std::string quoted = "\"" + *batchSafeInstallerName + "\"";
    script += Line("set KillSUTries=0");
    script += Line(":Trying");
    script += Line("del " + quoted + " 2>nul");
    script += Line("IF NOT EXIST " + quoted + " GOTO Done");
    script += Line("set /a KillSUTries+=1");
    script += Line("IF %KillSUTries% GEQ " + std::to_string(kKillTries) + " GOTO Done");
    // The one pause that every Windows has: ping waits a second between its two echoes. By
    // its full path, since cmd looks in the working folder before the system's.
    script += Line("\"%SystemRoot%\\System32\\ping.exe\" -n 2 127.0.0.1 >nul");
    script += Line("GOTO Trying");
    script += Line(":Done");
  }
  script += Line(std::string("del ") + kKillScriptName);
  return script;
}

}  // namespace ksv::setup
