#include <windows.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "platform/win32/ModulePath.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Services.h"

namespace ksv::platform {
namespace {

std::string WithBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  return win32::ToUtf8(folder);
}

}  // namespace

std::string Win32Folders::ProgramFolder() {
  std::wstring path = win32::ModulePath();
  const size_t slash = path.find_last_of(L"\\/");
  path.resize(slash == std::wstring::npos ? 0 : slash);
  return WithBackslash(std::move(path));
}

std::string Win32Folders::WindowsFolder() {
  std::wstring folder(MAX_PATH, L'\0');
  UINT length = GetWindowsDirectoryW(folder.data(), MAX_PATH);
  if (length >= MAX_PATH) {
    folder.resize(length);
    length = GetWindowsDirectoryW(folder.data(), length);
  }
  folder.resize(length);
  return WithBackslash(std::move(folder));
}

std::string Win32Folders::UserDataFolder() {
  PWSTR path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr,
                                              &path);
  std::wstring folder = SUCCEEDED(result) && path ? path : L"";
  CoTaskMemFree(path);  // owed even when the call failed
  return folder.empty() ? std::string() : WithBackslash(std::move(folder));
}

}  // namespace ksv::platform
