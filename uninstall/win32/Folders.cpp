#include <windows.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/ModulePath.h"
#include "platform/win32/SamePath.h"
#include "platform/win32/Utf8.h"
#include "uninstall/win32/Win32Uninstall.h"

namespace ksv::uninstall::win32 {
namespace {

std::optional<std::wstring> KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path);
  std::optional<std::wstring> folder;
  if (SUCCEEDED(result)) folder = path;
  CoTaskMemFree(path);  // owed even when the call failed
  return folder;
}

std::optional<std::wstring> WindowsFolder() {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetWindowsDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return std::nullopt;
  path.resize(length);
  return path;
}

}  // namespace

std::optional<SystemFolders> QuerySystemFolders() {
  const auto desktop = KnownFolder(FOLDERID_Desktop);
  const auto windows = WindowsFolder();
  if (!desktop || !windows) return std::nullopt;
  const auto userData = KnownFolder(FOLDERID_RoamingAppData);
  return SystemFolders{ksv::win32::ToUtf8(*desktop), ksv::win32::ToUtf8(*windows),
                       userData ? ksv::win32::ToUtf8(*userData) : std::string()};
}

std::wstring ModulePath() {
  return ksv::win32::ModulePath();
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  return ksv::win32::SamePath(a, b);
}

}  // namespace ksv::uninstall::win32
