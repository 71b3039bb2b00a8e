// A running program's file cannot be deleted, and MOVEFILE_DELAY_UNTIL_REBOOT alone would
// leave the uninstaller in the Windows folder until a restart. So the uninstaller copies
// itself into a folder of its own and starts that copy, hidden, with "/DeleteAfter <handle>":
// the handle is an inherited handle of the uninstaller's own process. The copy waits for
// it, deletes the installed file (retrying while Windows still holds the image), and hands
// its own file and folder to the next restart, which is acceptable for a temp file. A handle,
// not a process id: an id may be reused once the process has ended, a handle cannot.
//
// The copy runs with administrator rights, so nobody else may write where it runs: its folder
// is made new under the Windows folder's Temp, under a name nobody can guess beforehand, with
// an access list that lets in administrators and the system alone. A folder that already
// exists under that name is never used.

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/NoFollow.h"
#include "platform/win32/PrivateFolder.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Handles.h"
#include "uninstall/Command.h"
#include "uninstall/win32/Win32Uninstall.h"

namespace ksv::uninstall::win32 {
namespace {

using ksv::win32::UniqueHandle;

constexpr wchar_t kFolderPrefix[] = L"Kestrova-";
constexpr wchar_t kCopyName[] = L"KestrovaRemove-Helper.exe";

std::wstring FolderOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The folder that holds path, without its "\\".
std::wstring Above(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOf(const std::wstring& path) {
  const size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() &&
         CompareStringOrdinal(text.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                              static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

// Only a copy made by StartHelperCopy may hand itself and its folder to the restart: a helper
// started from anywhere else must not delete its own file.
bool IsHelperCopy(const std::wstring& self) {
  const std::wstring name = NameOf(self);
  const std::wstring folder = Above(self);
  return StartsWith(name, kCopyName) && name.size() == std::wstring_view(kCopyName).size() &&
         StartsWith(NameOf(folder), kFolderPrefix) &&
         SamePath(Above(folder), ksv::win32::WindowsTempFolder());
}

// The helper deletes an installed file only after that file's own process: the one of
// `installed` that it ran from, or empty.
std::wstring RanFrom(HANDLE process, const std::vector<std::wstring>& installed) {
  std::wstring image(32768, L'\0');
  DWORD length = static_cast<DWORD>(image.size());
  if (!QueryFullProcessImageNameW(process, 0, image.data(), &length)) return {};
  image.resize(length);
  for (const std::wstring& file : installed) {
    if (SamePath(image, file)) return file;
  }
  return {};
}

UniqueHandle InheritableSelf() {
  HANDLE handle = nullptr;
  if (!DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &handle,
                       SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, TRUE, 0)) {
    return {};
  }
  return UniqueHandle(handle);
}

// Starts the helper hidden, letting it inherit the one handle it needs and nothing else (such
// as the standard handles of whoever started the uninstaller).
bool StartHelper(const std::wstring& program, HANDLE process) {
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<unsigned char> buffer(size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(buffer.data());
  if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) return false;
  HANDLE inherited[] = {process};
  const bool listed = UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                                inherited, sizeof(inherited), nullptr, nullptr);
  STARTUPINFOEXW startup{};
  startup.StartupInfo.cb = sizeof(startup);
  startup.StartupInfo.dwFlags = STARTF_USESHOWWINDOW;
  startup.StartupInfo.wShowWindow = SW_HIDE;
  startup.lpAttributeList = attributes;
  std::wstring commandLine = L"\"" + program + L"\" " + ksv::win32::ToUtf16(kDeleteAfterSwitch) +
                             L" " + std::to_wstring(reinterpret_cast<std::uintptr_t>(process));
  PROCESS_INFORMATION started{};
  const bool ok =
      listed && CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                               EXTENDED_STARTUPINFO_PRESENT, nullptr, FolderOf(program).c_str(),
                               &startup.StartupInfo, &started);
  DeleteProcThreadAttributeList(attributes);
  if (!ok) return false;
  CloseHandle(started.hThread);
  CloseHandle(started.hProcess);
  return true;
}

bool StartHelperCopy(const std::wstring& installed) {
  const std::wstring folder = ksv::win32::MakePrivateFolder(kFolderPrefix);
  if (folder.empty()) return false;
  const std::wstring copy = folder + kCopyName;
  if (ksv::win32::CopyOwnFile(installed, copy).error == ERROR_SUCCESS) {
    const UniqueHandle self = InheritableSelf();
    if (self && StartHelper(copy, self.Get())) return true;
    ksv::win32::DeleteOwnFile(copy);
  }
  RemoveDirectoryW(folder.c_str());
  return false;
}

}  // namespace

Outcome RemoveAfterExit(const std::wstring& installed) {
  if (StartHelperCopy(installed)) return Outcome::kRemoved;
  return MoveFileExW(installed.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT) ? Outcome::kAtRestart
                                                                              : Outcome::kFailed;
}

void DeleteAfter(std::uintptr_t process, const std::vector<std::wstring>& installed,
                 const std::string& key) {
  const UniqueHandle waited(reinterpret_cast<HANDLE>(process));
  const std::wstring ran = RanFrom(waited.Get(), installed);
  // The entry last, so that an uninstaller stopped at any point has left one that names it.
  if (!ran.empty() && WaitForSingleObject(waited.Get(), INFINITE) == WAIT_OBJECT_0 &&
      RemoveFileWhenFree(ran) == Outcome::kRemoved) {
    RemoveEntryOnceItsUninstallerIsGone(key);
  }
  const std::wstring self = ModulePath();
  if (!IsHelperCopy(self)) return;
  // In this order: the folder can only go once it is empty.
  MoveFileExW(self.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
  MoveFileExW(Above(self).c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

}  // namespace ksv::uninstall::win32
