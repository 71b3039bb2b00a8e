#include "platform/win32/Win32Files.h"

#include <windows.h>

#include <algorithm>

#include "common/FileExists.h"
#include "platform/win32/SamePath.h"
#include "platform/win32/Utf8.h"

namespace ksv::platform {
namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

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
         information.nNumberOfLinks == 1 && win32::SamePath(ReachedPath(file), path);
}

HANDLE CreateNew(const std::wstring& path) {
  // CREATE_NEW fails on anything at the name, a dangling link included, and with the reparse
  // point flag it never goes through one.
  return CreateFileW(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                     FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
}

// A temporary file that an earlier run left (it ended before its commit) is deleted through the
// handle that checked it. Anything else at the name is left as it was and named: a folder, a
// file with a second name, and a link, which is never deleted through, since Wine would delete
// what it leads to.
Failure RemoveLeftOver(const std::wstring& path) {
  const UniqueHandle file(
      CreateFileW(path.c_str(), DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  const DWORD openError = file.get() == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
  // Not found after CREATE_NEW found something: a link to nothing.
  if (openError != ERROR_SUCCESS && openError != ERROR_FILE_NOT_FOUND &&
      openError != ERROR_PATH_NOT_FOUND) {
    return SystemErrorText(openError) + " (" + win32::ToUtf8(path) + ")";
  }
  FILE_DISPOSITION_INFO disposition{TRUE};
  if (openError == ERROR_SUCCESS && IsPlainFile(file.get(), path)) {
    if (SetFileInformationByHandle(file.get(), FileDispositionInfo, &disposition,
                                   sizeof disposition)) {
      return std::nullopt;
    }
    return LastErrorText() + " (" + win32::ToUtf8(path) + ")";
  }
  return NotOwnFileText(win32::ToUtf8(path));
}

class Win32FileWriter final : public FileWriter {
 public:
  Win32FileWriter(std::wstring target, std::wstring temporary, HANDLE file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}

  ~Win32FileWriter() override {
    if (committed_) return;
    if (!file_) {
      // Closed for a commit that failed: what lies at the name now goes only if it is a file of
      // its own.
      RemoveLeftOver(temporary_);
      return;
    }
    // Through the handle that made it, never through the name.
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(file_.get(), FileDispositionInfo, &disposition, sizeof disposition);
  }

  Failure Write(std::string_view bytes) override {
    DWORD written = 0;
    if (!WriteFile(file_.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                   nullptr) ||
        written != bytes.size()) {
      return LastErrorText();
    }
    return std::nullopt;
  }

  Failure Commit() override {
    if (!FlushFileBuffers(file_.get())) return LastErrorText();
    file_.reset();
    // One step: the old file stays whole until the new one takes its name.
    if (!MoveFileExW(temporary_.c_str(), target_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
      return LastErrorText();
    }
    committed_ = true;
    return std::nullopt;
  }

 private:
  std::wstring target_;
  std::wstring temporary_;
  UniqueHandle file_;
  bool committed_ = false;
};

}  // namespace

bool Win32Files::Exists(const std::string& path) {
  return FileExists(path);
}

ReadResult Win32Files::ReadAll(const std::string& path, std::uint64_t limit) {
  UniqueHandle file(CreateFileW(win32::ToUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return {false, {}, LastErrorText()};
  return ReadUpTo(file.get(), limit);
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
  std::wstring temporary = target + L".new";
  HANDLE file = CreateNew(temporary);
  if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_EXISTS) {
    if (Failure refused = RemoveLeftOver(temporary)) {
      error = *refused;
      return nullptr;
    }
    file = CreateNew(temporary);
  }
  if (file == INVALID_HANDLE_VALUE) {
    error = LastErrorText();
    return nullptr;
  }
  return std::make_unique<Win32FileWriter>(std::move(target), std::move(temporary), file);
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
