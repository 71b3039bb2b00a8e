#pragma once
// Owners that the helpers share: a kernel handle, closed once. Their COM interfaces are held by
// the program's own ksv::win32::ComOwner.

#include <windows.h>

#include <string>

namespace ksv::winetest {

class Handle {
 public:
  explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  ~Handle() { Reset(nullptr); }
  HANDLE Get() const { return handle_; }
  // CreateFileW fails with INVALID_HANDLE_VALUE, the others with null: neither is closed.
  void Reset(HANDLE handle) {
    if (handle_ && handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = handle;
  }
  void Close() { Reset(nullptr); }

 private:
  HANDLE handle_;
};

// Opens a file as Windows holds the file of a running program: others may read it, but neither
// write nor delete it. INVALID_HANDLE_VALUE when it cannot be opened.
inline HANDLE HoldFile(const wchar_t* path) {
  return CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
}

// Holds `path` in `held` when a path is given; false when it is given and cannot be held.
inline bool HoldIfAsked(const std::wstring& path, Handle& held) {
  if (path.empty()) return true;
  held.Reset(HoldFile(path.c_str()));
  return held.Get() != INVALID_HANDLE_VALUE;
}

}  // namespace ksv::winetest
