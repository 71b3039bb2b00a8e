#pragma once
// One COM interface pointer, released once when its owner goes. The installer's shell start
// and the Wine tests' shortcut helpers walk chains of interfaces where any step may fail, and
// each of those steps leaves its pointer here.

#include <unknwn.h>

namespace ksv::win32 {

template <typename Interface>
class ComOwner {
 public:
  ComOwner() = default;
  ComOwner(const ComOwner&) = delete;
  ComOwner& operator=(const ComOwner&) = delete;
  ~ComOwner() {
    if (pointer_) pointer_->Release();
  }

  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }

  // The out-parameter of a call that hands over a new reference. Meant for an empty owner;
  // one that still holds a pointer lets it go first, so that no reference leaks.
  Interface** Put() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
    return &pointer_;
  }
  void** PutVoid() { return reinterpret_cast<void**>(Put()); }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace ksv::win32
