#include "platform/win32/Win32Files.h"

#include <windows.h>

#include "common/FileExists.h"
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

class Win32FileWriter final : public FileWriter {
 public:
  Win32FileWriter(std::wstring target, std::wstring temporary, HANDLE file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(file) {}

  ~Win32FileWriter() override {
    if (committed_) return;
    file_.reset();
    DeleteFileW(temporary_.c_str());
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

ReadResult Win32Files::ReadAll(const std::string& path) {
  UniqueHandle file(CreateFileW(win32::ToUtf16(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) return {false, {}, LastErrorText()};
  ReadResult result{true, {}, {}};
  char buffer[4096];
  DWORD got = 0;
  while (true) {
    if (!ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
      return {false, {}, LastErrorText()};
    }
    if (got == 0) break;
    result.content.append(buffer, got);
  }
  return result;
}

ReadResult Win32Files::ReadAnsiText(const std::string& path) {
  ReadResult result = ReadAll(path);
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
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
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
