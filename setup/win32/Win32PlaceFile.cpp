// The batch file that the installer starts lies in its setup folder, where the user (and any
// program of the user's) can write: so it is written where nothing planted can stand in for it,
// and checked and held before anything runs it.

#include <windows.h>

#include <string>

#include "platform/win32/NoFollow.h"
#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {
namespace {

using ksv::win32::ToUtf16;

class Win32HeldFile final : public HeldFile {
 public:
  explicit Win32HeldFile(ksv::win32::FileHandle file) : file_(std::move(file)) {}

 private:
  ksv::win32::FileHandle file_;
};

bool HoldsExactly(HANDLE file, std::string_view content) {
  std::string read(content.size() + 1, '\0');  // one byte more shows a longer file
  DWORD got = 0;
  return ReadFile(file, read.data(), static_cast<DWORD>(read.size()), &got, nullptr) &&
         std::string_view(read.data(), got) == content;
}

// Opened to read, sharing reading alone: from here on nobody can write, rename or delete it.
ksv::win32::FileHandle CheckedAndHeld(const std::wstring& path, std::string_view content) {
  ksv::win32::Opened file = ksv::win32::OpenOwnFile(path, GENERIC_READ, FILE_SHARE_READ);
  if (!file.file || !HoldsExactly(file.file.Get(), content)) return {};
  return std::move(file.file);
}

}  // namespace

std::unique_ptr<HeldFile> Win32SetupFiles::PlaceFile(const std::string& path,
                                                     std::string_view content) {
  const std::wstring target = ToUtf16(path);
  if (ksv::win32::PutNewFile(target, content) != ERROR_SUCCESS) return nullptr;
  ksv::win32::FileHandle held = CheckedAndHeld(target, content);
  if (!held) return nullptr;
  return std::make_unique<Win32HeldFile>(std::move(held));
}

}  // namespace ksv::setup::win32
