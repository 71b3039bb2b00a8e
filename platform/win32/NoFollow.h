#pragma once
// Files handled by a program with administrator rights, in folders where others can write: each
// name is opened without following what lies there, checked through the handle to be a file of
// its own, and then read, written or deleted through that same handle, so that nothing can be
// put in its place between the check and the use.
//
// A link is never followed: Windows opens a symbolic link, a junction or any reparse point
// itself (FILE_FLAG_OPEN_REPARSE_POINT) and shows its attribute. Wine follows a link to a file
// all the same and shows the file it leads to, so the path that the handle reached tells there.
// A second name (a hard link) shows in the count of links on both.

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

namespace ksv::win32 {

// Codes of this program's own (bit 29 set), beside the system's error codes: the name holds a
// link, a reparse point or a file with a second name; or a folder. Either is left as it is.
inline constexpr DWORD kNotOwnFile = 0x20000001;
inline constexpr DWORD kFolderInTheWay = 0x20000002;

// Closes a file handle once; empty when the open failed.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  FileHandle(FileHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
  }
  ~FileHandle() { Close(); }
  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  void Close() {
    if (handle_) CloseHandle(std::exchange(handle_, nullptr));
  }

 private:
  HANDLE handle_ = nullptr;
};

// What opening or checking a name gave: the handle, or the reason there is none (a system
// error code, or one of the two above).
struct Opened {
  FileHandle file;
  DWORD error = ERROR_SUCCESS;
};

// Where a handle really leads, as a plain full path; empty when the system does not say.
std::wstring ReachedPath(HANDLE file);

// The name at `path` itself, folders included, never what a link there leads to (on Windows);
// with the access asked and the sharing given.
Opened OpenNoFollow(const std::wstring& path, DWORD access, DWORD share);

// ERROR_SUCCESS when the handle, opened by `path`, is an ordinary file with no second name that
// lies at `path` itself; otherwise kNotOwnFile or kFolderInTheWay (or a system error).
DWORD CheckOwnFile(HANDLE file, const std::wstring& path);
// The same for a folder: no reparse point, reached by `path` itself (a file there is
// ERROR_DIRECTORY).
DWORD CheckOwnFolder(HANDLE file, const std::wstring& path);

// OpenNoFollow, then CheckOwnFile: the handle only when both hold.
Opened OpenOwnFile(const std::wstring& path, DWORD access, DWORD share);

// A file made new at `path` (CREATE_NEW: it fails on anything there, a dangling link
// included), checked as CheckOwnFile checks.
Opened CreateOwnFile(const std::wstring& path, DWORD access);

// Deletes what the handle (opened with DELETE) is open on: a file, or an empty folder. A
// read-only file loses that attribute first (the handle needs FILE_WRITE_ATTRIBUTES then).
DWORD DeleteThrough(HANDLE file);
// Gives the file that the handle (opened with DELETE) is open on the name `to`, replacing a
// file there: the name itself, whatever it was, never what a link there leads to.
DWORD RenameThrough(HANDLE file, const std::wstring& to);

// Writes `content` as a new file of its own beside `path` (at `path` + ".new", where a stale
// file of its own is deleted first and anything else fails the step, untouched) and gives it
// the name `path` through the same handle, replacing the name itself.
DWORD PutNewFile(const std::wstring& path, std::string_view content);
// Deletes the file at `path` when it is a file of its own; ERROR_FILE_NOT_FOUND when nothing is
// there.
DWORD DeleteOwnFile(const std::wstring& path);
// How a copy ended, and on which side when it failed.
struct Copied {
  DWORD error = ERROR_SUCCESS;
  bool atSource = false;
};
// Copies the file at `from`, a file of its own, into `to`: a file of its own written over, or
// one made new. The source's time of last change goes with it, as CopyFileW keeps it.
Copied CopyOwnFile(const std::wstring& from, const std::wstring& to);
// The whole content of a file of its own.
DWORD ReadOwnFile(const std::wstring& path, std::string& content);
// Writes `content` through a handle open for writing, from where it stands.
DWORD WriteThrough(HANDLE file, std::string_view content);

}  // namespace ksv::win32
