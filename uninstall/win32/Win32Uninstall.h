#pragma once
// The uninstaller's work on a real system: the folders, the removal of the plan's items,
// and the removal of the uninstaller's own file once it has ended.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uninstall/Command.h"
#include "uninstall/RemovalPlan.h"
#include "uninstall/Report.h"

namespace ksv::uninstall::win32 {

// The whole program: asks when it should, removes, and tells the user; the exit code is 0
// when nothing of Kestrova is left.
int Run(const Command& command);

std::optional<SystemFolders> QuerySystemFolders();
std::wstring ModulePath();
// Two paths of the same file, whatever their case or short names.
bool SamePath(const std::wstring& a, const std::wstring& b);

// Removes the items in the plan's order; a file or folder that another program holds is
// tried again for a few seconds. An uninstaller file that is the running program is handed to
// RemoveAfterExit; the uninstaller's files and the entry stay while anything else does.
std::vector<Result> RemoveItems(const std::vector<Item>& plan);
Outcome RemoveFileWhenFree(const std::wstring& path);
// Removes the entry under HKEY_LOCAL_MACHINE once the uninstaller that it names is gone: one
// that a new installation has written meanwhile names a file that is there.
void RemoveEntryOnceItsUninstallerIsGone(const std::string& key);

// Run as the installed uninstaller: arranges for its file to go once this process has ended.
Outcome RemoveAfterExit(const std::wstring& installed);
// The helper that RemoveAfterExit starts: deletes the one of `installed` that the process ran
// from, once it has ended, and then the entry at `key`.
void DeleteAfter(std::uintptr_t process, const std::vector<std::wstring>& installed,
                 const std::string& key);

}  // namespace ksv::uninstall::win32
