#include "platform/win32/NoFollow.h"

#include <vector>

#include "platform/win32/SamePath.h"

namespace ksv::win32 {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD kCopyChunk = 64 * 1024;

DWORD LastError() {
  const DWORD error = GetLastError();
  return error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
}

// The form of a path that the file system's own calls take: "\??\C:\..." or "\??\UNC\...".
std::wstring SystemForm(const std::wstring& path) {
  if (path.starts_with(LR"(\\?\)")) return LR"(\??\)" + path.substr(4);
  if (path.starts_with(LR"(\\)")) return LR"(\??\UNC\)" + path.substr(2);
  return LR"(\??\)" + path;
}

// Clears the read-only attribute through the handle; true when it was set.
bool MadeWritable(HANDLE file, FILE_BASIC_INFO& before) {
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &before, sizeof before) ||
      !(before.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
    return false;
  }
  FILE_BASIC_INFO writable{};  // times of 0 are left as they are
  writable.FileAttributes = before.FileAttributes & ~FILE_ATTRIBUTE_READONLY;
  if (writable.FileAttributes == 0) writable.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  return SetFileInformationByHandle(file, FileBasicInfo, &writable, sizeof writable);
}

void RestoreAttributes(HANDLE file, const FILE_BASIC_INFO& before) {
  FILE_BASIC_INFO restored{};
  restored.FileAttributes = before.FileAttributes;
  SetFileInformationByHandle(file, FileBasicInfo, &restored, sizeof restored);
}

// Copies what is left of `from` into `to` from where each stands.
DWORD CopyContent(HANDLE from, HANDLE to) {
  std::vector<char> buffer(kCopyChunk);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(from, buffer.data(), kCopyChunk, &got, nullptr)) return LastError();
    if (got == 0) return ERROR_SUCCESS;
    if (const DWORD error = WriteThrough(to, std::string_view(buffer.data(), got))) return error;
  }
}

// The file to copy into: one of its own already there, or one made new.
Opened CopyTarget(const std::wstring& to) {
  Opened target = OpenOwnFile(to, GENERIC_WRITE, 0);
  if (target.error != ERROR_FILE_NOT_FOUND) return target;
  return CreateOwnFile(to, GENERIC_WRITE);
}

}  // namespace

std::wstring ReachedPath(HANDLE file) {
  std::wstring reached(GetFinalPathNameByHandleW(file, nullptr, 0, FILE_NAME_NORMALIZED), L'\0');
  if (reached.empty()) return {};
  reached.resize(GetFinalPathNameByHandleW(file, reached.data(), static_cast<DWORD>(reached.size()),
                                           FILE_NAME_NORMALIZED));
  if (reached.starts_with(LR"(\\?\UNC\)")) return LR"(\\)" + reached.substr(8);
  if (reached.starts_with(LR"(\\?\)")) return reached.substr(4);
  return reached;
}

Opened OpenNoFollow(const std::wstring& path, DWORD access, DWORD share) {
  // Backup semantics, so that a folder at the name opens too and is told apart; without the
  // backup privilege enabled they grant no more access than the asked.
  Opened opened{FileHandle(
      CreateFileW(path.c_str(), access | FILE_READ_ATTRIBUTES, share, nullptr, OPEN_EXISTING,
                  FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr))};
  if (!opened.file) opened.error = LastError();
  // A missing folder above the name is as much "nothing there" as the missing name.
  if (opened.error == ERROR_PATH_NOT_FOUND) opened.error = ERROR_FILE_NOT_FOUND;
  return opened;
}

DWORD CheckOwnFile(HANDLE file, const std::wstring& path) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return LastError();
  if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return kNotOwnFile;
  if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return kFolderInTheWay;
  if (information.nNumberOfLinks != 1 || !SamePath(ReachedPath(file), path)) return kNotOwnFile;
  return ERROR_SUCCESS;
}

DWORD CheckOwnFolder(HANDLE file, const std::wstring& path) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return LastError();
  if (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return kNotOwnFile;
  if (!(information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return ERROR_DIRECTORY;
  return SamePath(ReachedPath(file), path) ? ERROR_SUCCESS : kNotOwnFile;
}

Opened OpenOwnFile(const std::wstring& path, DWORD access, DWORD share) {
  Opened opened = OpenNoFollow(path, access, share);
  if (!opened.file) return opened;
  if (const DWORD error = CheckOwnFile(opened.file.Get(), path)) return {FileHandle(), error};
  return opened;
}

Opened CreateOwnFile(const std::wstring& path, DWORD access) {
  Opened made{FileHandle(
      CreateFileW(path.c_str(), access | DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, CREATE_NEW,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr))};
  if (!made.file) {
    made.error = LastError();
    return made;
  }
  if (const DWORD error = CheckOwnFile(made.file.Get(), path)) {
    DeleteThrough(made.file.Get());  // made by this call: ours to take away again
    return {FileHandle(), error};
  }
  return made;
}

DWORD DeleteThrough(HANDLE file) {
  FILE_BASIC_INFO before{};
  const bool cleared = MadeWritable(file, before);
  FILE_DISPOSITION_INFO disposition{TRUE};
  if (SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition)) {
    return ERROR_SUCCESS;
  }
  const DWORD error = LastError();
  if (cleared) RestoreAttributes(file, before);
  return error;
}

DWORD RenameThrough(HANDLE file, const std::wstring& to) {
  const std::wstring name = SystemForm(to);
  const size_t bytes = name.size() * sizeof(wchar_t);
  // FILE_RENAME_INFO ends in the first character of the name; the rest follows it.
  std::vector<unsigned char> buffer(sizeof(FILE_RENAME_INFO) + bytes);
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(bytes);
  name.copy(rename->FileName, name.size());
  if (SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()))) {
    return ERROR_SUCCESS;
  }
  return LastError();
}

DWORD PutNewFile(const std::wstring& path, std::string_view content) {
  const std::wstring fresh = path + L".new";
  if (const DWORD error = DeleteOwnFile(fresh); error != ERROR_FILE_NOT_FOUND && error) {
    return error;
  }
  const Opened file = CreateOwnFile(fresh, GENERIC_WRITE);
  if (!file.file) return file.error;
  DWORD error = WriteThrough(file.file.Get(), content);
  if (!error && !FlushFileBuffers(file.file.Get())) error = LastError();
  if (!error) error = RenameThrough(file.file.Get(), path);
  // What this call wrote goes again, never what someone has put at the name since.
  if (error) DeleteThrough(file.file.Get());
  return error;
}

DWORD DeleteOwnFile(const std::wstring& path) {
  // Sharing all: the delete must not fail only because someone reads the file meanwhile, and
  // it waits until the last handle is closed, as DeleteFileW's does.
  const Opened file = OpenOwnFile(path, DELETE | FILE_WRITE_ATTRIBUTES, kShareAll);
  return file.file ? DeleteThrough(file.file.Get()) : file.error;
}

Copied CopyOwnFile(const std::wstring& from, const std::wstring& to) {
  const Opened source = OpenOwnFile(from, GENERIC_READ, FILE_SHARE_READ);
  if (!source.file) return {source.error, true};
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(source.file.Get(), &information)) return {LastError(), true};
  const Opened target = CopyTarget(to);
  if (!target.file) return {target.error, false};
  if (!SetEndOfFile(target.file.Get())) return {LastError(), false};
  if (const DWORD error = CopyContent(source.file.Get(), target.file.Get())) return {error, false};
  if (!SetFileTime(target.file.Get(), nullptr, nullptr, &information.ftLastWriteTime)) {
    return {LastError(), false};
  }
  return {};
}

DWORD ReadOwnFile(const std::wstring& path, std::string& content) {
  const Opened file = OpenOwnFile(path, GENERIC_READ, FILE_SHARE_READ);
  if (!file.file) return file.error;
  content.clear();
  std::vector<char> buffer(kCopyChunk);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file.file.Get(), buffer.data(), kCopyChunk, &got, nullptr)) return LastError();
    if (got == 0) return ERROR_SUCCESS;
    content.append(buffer.data(), got);
  }
}

DWORD WriteThrough(HANDLE file, std::string_view content) {
  while (!content.empty()) {
    DWORD written = 0;
    const DWORD asked =
        static_cast<DWORD>(content.size() < kCopyChunk ? content.size() : kCopyChunk);
    if (!WriteFile(file, content.data(), asked, &written, nullptr)) return LastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    content.remove_prefix(written);
  }
  return ERROR_SUCCESS;
}

}  // namespace ksv::win32
