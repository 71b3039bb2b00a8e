// The installer's two renames, now and at the next restart, in one place. The names they touch
// lie in the Windows folder, where only administrators can write; the rename now still goes
// through a checked handle of the file itself, as every other step of the installer does.

#include <windows.h>

#include "platform/win32/NoFollow.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {

Failure Win32SetupFiles::MoveOver(const std::string& from, const std::string& to) {
  const ksv::win32::Opened file = ksv::win32::OpenOwnFile(ksv::win32::ToUtf16(from), DELETE, 0);
  if (!file.file) return FailureAt(file.error, from);
  if (const DWORD error = ksv::win32::RenameThrough(file.file.Get(), ksv::win32::ToUtf16(to))) {
    return FailureAt(error, to);
  }
  return std::nullopt;
}

Failure Win32SetupFiles::ReplaceAtRestart(const std::string& from, const std::string& to) {
  // The system's session manager does this rename at the restart, by name: the only way to
  // replace a file that is held open until then.
  if (MoveFileExW(ksv::win32::ToUtf16(from).c_str(), ksv::win32::ToUtf16(to).c_str(),
                  MOVEFILE_DELAY_UNTIL_REBOOT | MOVEFILE_REPLACE_EXISTING)) {
    return std::nullopt;
  }
  return platform::SystemErrorText(GetLastError());
}

}  // namespace ksv::setup::win32
