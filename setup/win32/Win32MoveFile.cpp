// The installer's two renames, now and at the next restart, in one place: the names they
// touch lie in the Windows folder, where only administrators can write.

#include <windows.h>

#include "platform/win32/SystemError.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {
namespace {

Failure Moved(const std::string& from, const std::string& to, DWORD flags) {
  if (MoveFileExW(ksv::win32::ToUtf16(from).c_str(), ksv::win32::ToUtf16(to).c_str(),
                  flags | MOVEFILE_REPLACE_EXISTING)) {
    return std::nullopt;
  }
  return platform::SystemErrorText(GetLastError());
}

}  // namespace

Failure Win32SetupFiles::MoveOver(const std::string& from, const std::string& to) {
  return Moved(from, to, MOVEFILE_WRITE_THROUGH);
}

Failure Win32SetupFiles::ReplaceAtRestart(const std::string& from, const std::string& to) {
  return Moved(from, to, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace ksv::setup::win32
