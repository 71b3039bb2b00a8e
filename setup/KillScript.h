#pragma once
// KillSU.bat: the batch file that deletes the installer once the installer has ended and let
// go of its own file, and then deletes itself. It runs in the installer's folder.

#include <optional>
#include <string>
#include <string_view>

namespace ksv::setup {

inline constexpr char kKillScriptName[] = "KillSU.bat";
// One try a second for about a minute: an installer that can never be deleted (read-only
// media, a folder without write rights) must not keep the batch file spinning. Only a test
// build of the installer (apps/setup, setupKSVFewTries) tries fewer times.
inline constexpr int kKillTries = 60;

// The installer's file name as the batch file can spell it inside quotes: cmd reads a batch
// file in the console's code page and expands '%', so printable ASCII only, '%' doubled;
// nullopt for any other name.
std::optional<std::string> BatchSafeName(std::string_view name);

// The batch file's text, lines ended by CR LF, trying `tries` times. Without a name that it can
// spell, it only deletes itself.
std::string KillScript(const std::optional<std::string>& batchSafeInstallerName,
                       int tries = kKillTries);

}  // namespace ksv::setup
