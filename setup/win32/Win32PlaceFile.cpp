// The batch file that the installer starts lies in its setup folder, where the user (and any
// program of the user's) can write: so it is written where nothing planted can stand in for it,
// and checked and held before anything runs it.

#include <windows.h>

#include <string>

#include "platform/win32/SamePath.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"
#include "ui/win32/Handles.h"

namespace ksv::setup::win32 {
namespace {

using ksv::win32::ToUtf16;
using ui::win32::UniqueHandle;

class Win32HeldFile final : public HeldFile {
 public:
  explicit Win32HeldFile(UniqueHandle file) : file_(std::move(file)) {}

 private:
  UniqueHandle file_;
};

// CreateFileW's failure is INVALID_HANDLE_VALUE, which UniqueHandle would close.
UniqueHandle Opened(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

// Where opening the handle really led, links followed.
std::wstring ReachedPath(HANDLE file) {
  std::wstring reached(GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
  if (reached.empty()) return {};
  reached.resize(GetFinalPathNameByHandleW(file, reached.data(), static_cast<DWORD>(reached.size()),
                                           FILE_NAME_NORMALIZED));
  return reached.starts_with(LR"(\\?\)") ? reached.substr(4) : reached;
}

// A file of its own at `path`: no folder, no link or other reparse point, and no second name.
// Wine shows a link to a file as the file itself, so where the handle leads tells too.
bool IsPlainFile(HANDLE file, const std::wstring& path) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(file, &information) &&
         !(information.dwFileAttributes &
           (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
         information.nNumberOfLinks == 1 && ksv::win32::SamePath(ReachedPath(file), path);
}

// A stale file at the name goes. Anything else there fails the placing and stays as it was: a
// folder, a file that someone holds, and a link, which is never deleted through, since Wine
// would delete what it leads to.
bool Cleared(const std::wstring& path) {
  const UniqueHandle file =
      Opened(CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                         FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return GetLastError() == ERROR_FILE_NOT_FOUND;
  FILE_DISPOSITION_INFO disposition{TRUE};
  return IsPlainFile(file.Get(), path) &&
         SetFileInformationByHandle(file.Get(), FileDispositionInfo, &disposition,
                                    sizeof disposition);
}

bool WrittenNew(const std::wstring& path, std::string_view content) {
  // CREATE_NEW fails on anything at the name, a dangling link included: it never opens a file
  // that someone else made.
  const UniqueHandle file = Opened(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                               FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  return file &&
         WriteFile(file.Get(), content.data(), static_cast<DWORD>(content.size()), &written,
                   nullptr) &&
         written == content.size() && FlushFileBuffers(file.Get());
}

bool HoldsExactly(HANDLE file, std::string_view content) {
  std::string read(content.size() + 1, '\0');  // one byte more shows a longer file
  DWORD got = 0;
  return ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr) &&
         std::string_view(read.data(), got) == content;
}

// Opened to read, sharing reading alone: from here on nobody can write, rename or delete it.
UniqueHandle CheckedAndHeld(const std::wstring& path, std::string_view content) {
  UniqueHandle file = Opened(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file || !IsPlainFile(file.Get(), path) || !HoldsExactly(file.Get(), content)) return {};
  return file;
}

}  // namespace

std::unique_ptr<HeldFile> Win32SetupFiles::PlaceFile(const std::string& path,
                                                     std::string_view content) {
  const std::wstring target = ToUtf16(path);
  const std::wstring fresh = target + L".new";
  if (!Cleared(fresh)) return nullptr;
  if (!WrittenNew(fresh, content) ||
      !MoveFileExW(fresh.c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Cleared(fresh);  // what this run wrote, never what someone put in its place since
    return nullptr;
  }
  UniqueHandle held = CheckedAndHeld(target, content);
  if (!held) return nullptr;
  return std::make_unique<Win32HeldFile>(std::move(held));
}

}  // namespace ksv::setup::win32
