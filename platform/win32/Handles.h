#pragma once
// Owners of the few kinds of Windows handle that the Win32 host and the uninstaller keep: each
// closes its handle once.

#include <windows.h>

#include <utility>

namespace ksv::win32 {

template <typename Handle, typename Closer>
class Unique {
 public:
  Unique() = default;
  explicit Unique(Handle handle) : handle_(handle) {}
  Unique(Unique&& other) noexcept : handle_(std::exchange(other.handle_, Handle{})) {}
  Unique& operator=(Unique&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, Handle{}));
    return *this;
  }
  ~Unique() { Reset(); }

  Handle Get() const { return handle_; }
  explicit operator bool() const { return handle_ != Handle{}; }
  void Reset(Handle handle = Handle{}) {
    if (handle_ != Handle{}) Closer{}(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_{};
};

struct WindowCloser {
  void operator()(HWND hwnd) const noexcept { DestroyWindow(hwnd); }
};
struct FontCloser {
  void operator()(HFONT font) const noexcept { DeleteObject(font); }
};
struct BrushCloser {
  void operator()(HBRUSH brush) const noexcept { DeleteObject(brush); }
};
struct KernelCloser {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
struct DcCloser {
  void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
struct GlobalAtomCloser {
  void operator()(ATOM atom) const noexcept { GlobalDeleteAtom(atom); }
};

using UniqueHwnd = Unique<HWND, WindowCloser>;
using UniqueFont = Unique<HFONT, FontCloser>;
using UniqueBrush = Unique<HBRUSH, BrushCloser>;
using UniqueHandle = Unique<HANDLE, KernelCloser>;
using UniqueGlobalAtom = Unique<ATOM, GlobalAtomCloser>;
using UniqueDc = Unique<HDC, DcCloser>;

}  // namespace ksv::win32
