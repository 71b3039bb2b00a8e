#include <windows.h>

#include "platform/win32/NoFollow.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Handles.h"
#include "uninstall/win32/Win32Uninstall.h"

namespace ksv::uninstall::win32 {
namespace {

using ksv::win32::UniqueHandle;

// A calculator that is just ending still holds its files for a moment.
constexpr ULONGLONG kBusyLimitMs = 5000;
constexpr DWORD kRetryIntervalMs = 100;

enum class Attempt { kDone, kAbsent, kBusy, kNotEmpty, kFailed, kLink };

// The path that opening `path` really reaches, links followed; empty when it cannot be opened.
std::wstring ReachedPath(const std::wstring& path) {
  HANDLE opened =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return {};
  const UniqueHandle file(opened);
  return ksv::win32::ReachedPath(file.Get());
}

// A symbolic link, a junction or any other reparse point, at the item or at a folder above it:
// deleting through it could reach what it leads to, which is not ours. Wine reports a link to a
// file as the file itself, so where the path leads tells too.
bool IsLink(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    return true;
  }
  const std::wstring reached = ReachedPath(path);
  return !reached.empty() && !SamePath(reached, path);
}

Attempt FromError(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return Attempt::kAbsent;
    // Windows answers "access denied" for the file of a program that is still running.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_ACCESS_DENIED:
      return Attempt::kBusy;
    default:
      return Attempt::kFailed;
  }
}

// A link in the way is left as it is, and a folder under one of our file names is not ours.
Attempt FromFileError(DWORD error) {
  if (error == ERROR_SUCCESS) return Attempt::kDone;
  if (error == ksv::win32::kNotOwnFile) return Attempt::kLink;
  if (error == ksv::win32::kFolderInTheWay) return Attempt::kFailed;
  return FromError(error);
}

// Checked and deleted through one handle, so that nothing put in its place meanwhile goes
// instead; an installation copied from a read-only medium keeps that attribute, which goes too.
Attempt TryDeleteFile(const std::wstring& path) {
  return FromFileError(ksv::win32::DeleteOwnFile(path));
}

Attempt TryRemoveFolder(const std::wstring& path) {
  if (IsLink(path)) return Attempt::kLink;
  const ksv::win32::Opened folder = ksv::win32::OpenNoFollow(
      path, DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  if (!folder.file) return FromError(folder.error);
  if (const DWORD error = ksv::win32::CheckOwnFolder(folder.file.Get(), path)) {
    return error == ksv::win32::kNotOwnFile ? Attempt::kLink : Attempt::kFailed;
  }
  const DWORD error = ksv::win32::DeleteThrough(folder.file.Get());
  if (error == ERROR_SUCCESS) return Attempt::kDone;
  return error == ERROR_DIR_NOT_EMPTY ? Attempt::kNotEmpty : FromError(error);
}

Outcome OutcomeOf(Attempt attempt) {
  switch (attempt) {
    case Attempt::kDone:
      return Outcome::kRemoved;
    case Attempt::kAbsent:
      return Outcome::kWasAbsent;
    case Attempt::kNotEmpty:
      return Outcome::kKeptNotEmpty;
    case Attempt::kLink:
      return Outcome::kLeftLink;
    case Attempt::kBusy:
    case Attempt::kFailed:
      return Outcome::kFailed;
  }
  return Outcome::kFailed;
}

// Tries every path once, then only the busy ones again until none is busy or the time is up,
// so that one busy file does not hold up the others.
std::vector<Attempt> RemoveWhileBusy(const std::vector<std::wstring>& paths,
                                     Attempt (*tryRemove)(const std::wstring&)) {
  std::vector<Attempt> attempts(paths.size(), Attempt::kBusy);
  const ULONGLONG deadline = GetTickCount64() + kBusyLimitMs;
  for (;;) {
    bool busy = false;
    for (size_t i = 0; i < paths.size(); ++i) {
      if (attempts[i] != Attempt::kBusy) continue;
      attempts[i] = tryRemove(paths[i]);
      busy = busy || attempts[i] == Attempt::kBusy;
    }
    if (!busy || GetTickCount64() >= deadline) return attempts;
    Sleep(kRetryIntervalMs);
  }
}

Outcome RemoveMachineKey(const std::string& key) {
  // Deletes the key with its values; a key that has gained subkeys we never wrote stays.
  const LONG status =
      RegDeleteKeyExW(HKEY_LOCAL_MACHINE, ksv::win32::ToUtf16(key).c_str(), KEY_WOW64_64KEY, 0);
  if (status == ERROR_SUCCESS) return Outcome::kRemoved;
  return status == ERROR_FILE_NOT_FOUND ? Outcome::kWasAbsent : Outcome::kFailed;
}

// A folder of the plan that is a link leaves it and everything planned inside it untouched.
void LeaveLinkedFolders(const std::vector<Item>& plan, std::vector<Result>& results) {
  for (const Item& folder : plan) {
    if (folder.kind != ItemKind::kEmptyFolder || !IsLink(ksv::win32::ToUtf16(folder.path))) {
      continue;
    }
    const std::string inside = folder.path + "\\";
    for (size_t i = 0; i < plan.size(); ++i) {
      if (plan[i].path == folder.path) results[i].outcome = Outcome::kLeftLink;
      if (plan[i].path.starts_with(inside)) results[i].outcome = Outcome::kBehindLink;
    }
  }
}

bool Untouched(const Result& result) {
  return result.outcome == Outcome::kLeftLink || result.outcome == Outcome::kBehindLink;
}

// Removes the plan's items of one kind of file-system object, writing their outcomes.
void RemovePaths(const std::vector<Item>& plan, ItemKind kind,
                 Attempt (*tryRemove)(const std::wstring&), std::vector<Result>& results) {
  std::vector<std::wstring> paths;
  std::vector<size_t> indexes;
  for (size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].kind != kind || Untouched(results[i])) continue;
    paths.push_back(ksv::win32::ToUtf16(plan[i].path));
    indexes.push_back(i);
  }
  const std::vector<Attempt> attempts = RemoveWhileBusy(paths, tryRemove);
  for (size_t j = 0; j < indexes.size(); ++j) {
    results[indexes[j]].outcome = OutcomeOf(attempts[j]);
  }
}

// Kept for another run when it is there; nothing to keep when it is not.
Outcome KeptForRetry(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? Outcome::kWasAbsent
                                                                     : Outcome::kKeptForRetry;
}

// The uninstaller's own files, each only while nothing else is left: the ones it is not running
// from first, then its own, which can only go once it has ended. true when its own is handed to
// the helper, which removes the entry after it.
bool RemoveUninstallers(const std::vector<Item>& plan, std::vector<Result>& results) {
  const std::wstring self = ModulePath();
  bool handedOn = false;
  for (const bool running : {false, true}) {
    const bool keep = KeepsWayBack(results);
    for (size_t i = 0; i < plan.size(); ++i) {
      if (plan[i].kind != ItemKind::kUninstaller) continue;
      const std::wstring path = ksv::win32::ToUtf16(plan[i].path);
      if (SamePath(self, path) != running) continue;
      results[i].outcome = keep      ? KeptForRetry(path)
                           : running ? RemoveAfterExit(path)
                                     : RemoveFileWhenFree(path);
      handedOn = handedOn || (running && results[i].outcome == Outcome::kRemoved);
    }
  }
  return handedOn;
}

// The uninstaller that the entry names: its UninstallString, without quotes; empty when it has
// none.
std::wstring NamedUninstaller(const std::string& key) {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, ksv::win32::ToUtf16(key).c_str(), 0,
                    KEY_QUERY_VALUE | KEY_WOW64_64KEY, &opened) != ERROR_SUCCESS) {
    return {};
  }
  std::wstring command(MAX_PATH + 2, L'\0');
  DWORD size = static_cast<DWORD>(command.size() * sizeof(wchar_t));
  DWORD type = 0;
  const LONG status = RegQueryValueExW(opened, L"UninstallString", nullptr, &type,
                                       reinterpret_cast<BYTE*>(command.data()), &size);
  RegCloseKey(opened);
  if (status != ERROR_SUCCESS || type != REG_SZ) return {};
  command.resize(wcsnlen(command.c_str(), size / sizeof(wchar_t)));
  if (command.size() >= 2 && command.front() == L'"' && command.back() == L'"') {
    command = command.substr(1, command.size() - 2);
  }
  return command;
}

}  // namespace

std::vector<Result> RemoveItems(const std::vector<Item>& plan) {
  std::vector<Result> results;
  // The outcomes of the uninstaller and its entry are settled last, once those of the files are
  // known.
  for (const Item& item : plan) {
    const bool last = item.kind == ItemKind::kUninstaller || item.kind == ItemKind::kMachineKey;
    results.push_back({item, last ? Outcome::kKeptForRetry : Outcome::kFailed});
  }
  LeaveLinkedFolders(plan, results);
  RemovePaths(plan, ItemKind::kFile, TryDeleteFile, results);
  // Only once the files are gone can their folder be empty.
  RemovePaths(plan, ItemKind::kEmptyFolder, TryRemoveFolder, results);
  const bool handedOn = RemoveUninstallers(plan, results);
  // The entry goes last, once the uninstaller has gone or is left to the restart; the helper
  // that deletes the running one removes it after that file. A removal stopped before then
  // leaves the entry and an uninstaller that it names.
  const bool keep = KeepsWayBack(results);
  for (size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].kind != ItemKind::kMachineKey) continue;
    results[i].outcome = keep       ? Outcome::kKeptForRetry
                         : handedOn ? Outcome::kRemoved
                                    : RemoveMachineKey(plan[i].path);
  }
  return results;
}

Outcome RemoveFileWhenFree(const std::wstring& path) {
  return OutcomeOf(RemoveWhileBusy({path}, TryDeleteFile).front());
}

void RemoveEntryOnceItsUninstallerIsGone(const std::string& key) {
  const std::wstring named = NamedUninstaller(key);
  if (named.empty() || GetFileAttributesW(named.c_str()) == INVALID_FILE_ATTRIBUTES) {
    RemoveMachineKey(key);
  }
}

}  // namespace ksv::uninstall::win32
