#include <windows.h>

#include "platform/win32/ModulePath.h"
#include "platform/win32/NoFollow.h"
#include "platform/win32/SamePath.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {
namespace {

using ksv::win32::ToUtf16;
using ksv::win32::ToUtf8;

Failure LastFailure() {
  return platform::SystemErrorText(GetLastError());
}

// GetWindowsDirectoryW and GetSystemDirectoryW share their way of answering.
template <typename Query>
std::string AskedFolder(Query query) {
  std::wstring folder(MAX_PATH, L'\0');
  UINT length = query(folder.data(), static_cast<UINT>(folder.size()));
  if (length >= folder.size()) {
    folder.resize(length);
    length = query(folder.data(), length);
  }
  folder.resize(length < folder.size() ? length : 0);
  return ToUtf8(folder);
}

DWORD Attributes(const std::string& path) {
  return GetFileAttributesW(ToUtf16(path).c_str());
}

}  // namespace

Failure FailureAt(unsigned long error, const std::string& path) {
  if (error == ERROR_SUCCESS) return std::nullopt;
  if (error == ksv::win32::kNotOwnFile || error == ksv::win32::kFolderInTheWay) {
    return path + " is a link, a folder or a name reached through a link, not a file of its own, and was left as it is.";
  }
  return platform::SystemErrorText(error);
}

std::string Win32SetupFiles::OwnPath() {
  return ToUtf8(ksv::win32::ModulePath());
}

std::string Win32SetupFiles::ProgramVersion() {
  // The build's own number, as the version resources of all three programs carry it: reading
  // it back from a resource would cost the installer a library that is not always loaded.
  return KSV_PROGRAM_VERSION;
}

std::string Win32SetupFiles::WindowsFolder() {
  return AskedFolder(GetWindowsDirectoryW);
}

std::string Win32SetupFiles::SystemFolder() {
  return AskedFolder(GetSystemDirectoryW);
}

std::string Win32SetupFiles::ShortName(const std::string& path) {
  const std::wstring wide = ToUtf16(path);
  std::wstring shorter(GetShortPathNameW(wide.c_str(), nullptr, 0), L'\0');
  if (shorter.empty()) return {};
  shorter.resize(
      GetShortPathNameW(wide.c_str(), shorter.data(), static_cast<DWORD>(shorter.size())));
  return ToUtf8(shorter.substr(shorter.find_last_of(L'\\') + 1));
}

bool Win32SetupFiles::FolderExists(const std::string& path) {
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Failure Win32SetupFiles::MakeFolder(const std::string& path) {
  if (CreateDirectoryW(ToUtf16(path).c_str(), nullptr)) return std::nullopt;
  return LastFailure();
}

Failure Win32SetupFiles::CopyOver(const std::string& from, const std::string& to) {
  const ksv::win32::Copied copied = ksv::win32::CopyOwnFile(ToUtf16(from), ToUtf16(to));
  return FailureAt(copied.error, copied.atSource ? from : to);
}

Failure Win32SetupFiles::Delete(const std::string& path) {
  return FailureAt(ksv::win32::DeleteOwnFile(ToUtf16(path)), path);
}

bool Win32SetupFiles::IsOrdinaryFile(const std::string& path) {
  // A link is no file of the setup folder's own: what it leads to is not shown.
  const DWORD attributes = Attributes(path);
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes &
           (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) &&
         ksv::win32::OpenOwnFile(ToUtf16(path), 0, FILE_SHARE_READ | FILE_SHARE_WRITE).file;
}

bool Win32SetupFiles::SameFolder(const std::string& a, const std::string& b) {
  return ksv::win32::SamePath(ToUtf16(a), ToUtf16(b));
}

}  // namespace ksv::setup::win32
