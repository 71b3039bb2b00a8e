#pragma once
// How the helpers wait: they look again every kPollMs until what they wait for has come or
// their time limit has passed.

#include <windows.h>

namespace ksv::winetest {

inline constexpr DWORD kPollMs = 20;

class Deadline {
 public:
  explicit Deadline(ULONGLONG limitMs) : end_(GetTickCount64() + limitMs) {}
  bool Passed() const { return GetTickCount64() >= end_; }

 private:
  ULONGLONG end_;
};

}  // namespace ksv::winetest
