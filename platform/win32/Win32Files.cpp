#include "platform/win32/Win32Files.h"

#include <windows.h>

#include <algorithm>

#include "common/FileExists.h"
#include "platform/win32/NoFollow.h"
#include "platform/win32/Utf8.h"

namespace ksv::platform {
namespace {

std::string LastErrorText() {
  return SystemErrorText(GetLastError());
}

// At most limit + 1 bytes are read, so that a file that grows past its size is caught too.
ReadResult ReadUpTo(HANDLE file, std::uint64_t limit) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return {false, {}, LastErrorText()};
  if (static_cast<std::uint64_t>(size.QuadPart) > limit) return TooLarge(limit);
  ReadResult result{true, {}, {}};
  result.content.reserve(static_cast<size_t>(size.QuadPart));
  char buffer[64 * 1024];
  while (true) {
    const std::uint64_t room = limit + 1 - result.content.size();
    const DWORD wanted = static_cast<DWORD>(std::min<std::uint64_t>(sizeof buffer, room));
    DWORD got = 0;
    if (!ReadFile(file, buffer, wanted, &got, nullptr)) return {false, {}, LastErrorText()};
    if (got == 0) break;
    result.content.append(buffer, got);
    if (result.content.size() > limit) return TooLarge(limit);
  }
  return result;
}

// Why a temporary file could not be made at `path`, for the message that names it.
std::string ReplaceRefused(DWORD error, const std::wstring& path) {
  // Not found, yet CREATE_NEW found something there: a link that leads nowhere.
  if (error == win32::kNotOwnFile || error == win32::kFolderInTheWay ||
      error == ERROR_FILE_EXISTS) {
    return NotOwnFileText(win32::ToUtf8(path));
  }
  return SystemErrorText(error) + " (" + win32::ToUtf8(path) + ")";
}

// The temporary file is written, named and, when it is not committed, deleted through the
// handle that made it, never through its name, where something else may lie by then.
class Win32FileWriter final : public FileWriter {
 public:
  Win32FileWriter(std::wstring target, win32::FileHandle file)
      : target_(std::move(target)), file_(std::move(file)) {}

  ~Win32FileWriter() override {
    if (!committed_) win32::DeleteThrough(file_.Get());
  }

  Failure Write(std::string_view bytes) override {
    if (const DWORD error = win32::WriteThrough(file_.Get(), bytes)) return SystemErrorText(error);
    return std::nullopt;
  }

  Failure Commit() override {
    if (!FlushFileBuffers(file_.Get())) return LastErrorText();
    // One step: the old file stays whole until the new one takes its name.
    if (const DWORD error = win32::RenameThrough(file_.Get(), target_)) {
      return SystemErrorText(error);
    }
    committed_ = true;
    file_.Close();
    return std::nullopt;
  }

 private:
  std::wstring target_;
  win32::FileHandle file_;
  bool committed_ = false;
};

}  // namespace

bool Win32Files::Exists(const std::string& path) {
  return FileExists(path);
}

ReadResult Win32Files::ReadAll(const std::string& path, std::uint64_t limit) {
  const win32::FileHandle file(CreateFileW(win32::ToUtf16(path).c_str(), GENERIC_READ,
                                           FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                           FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {false, {}, LastErrorText()};
  return ReadUpTo(file.Get(), limit);
}

ReadResult Win32Files::ReadAnsiText(const std::string& path, std::uint64_t limit) {
  ReadResult result = ReadAll(path, limit);
  if (!result.ok || result.content.empty()) return result;
  const int size = static_cast<int>(result.content.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, result.content.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, result.content.data(), size, wide.data(), length);
  result.content = win32::ToUtf8(wide);
  return result;
}

std::unique_ptr<FileWriter> Win32Files::BeginReplace(const std::string& path, std::string& error) {
  std::wstring target = win32::ToUtf16(path);
  const std::wstring temporary = target + L".new";
  // What an earlier run left there goes when it is a file of its own; anything else stays.
  if (const DWORD left = win32::DeleteOwnFile(temporary); left && left != ERROR_FILE_NOT_FOUND) {
    error = ReplaceRefused(left, temporary);
    return nullptr;
  }
  win32::Opened made = win32::CreateOwnFile(temporary, GENERIC_WRITE);
  if (!made.file) {
    error = ReplaceRefused(made.error, temporary);
    return nullptr;
  }
  return std::make_unique<Win32FileWriter>(std::move(target), std::move(made.file));
}

Failure Win32Files::MakeFolder(const std::string& path) {
  const std::wstring folder = win32::ToUtf16(path);
  if (CreateDirectoryW(folder.c_str(), nullptr)) return std::nullopt;
  const DWORD error = GetLastError();
  // A file of that name is no folder: only a folder that is there already will do.
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  if (error == ERROR_ALREADY_EXISTS && attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return SystemErrorText(error);
}

}  // namespace ksv::platform
