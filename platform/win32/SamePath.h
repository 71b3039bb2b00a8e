#pragma once
// Whether two paths name the same file or folder, whatever their case, short forms or
// trailing backslash.

#include <windows.h>

#include <string>

namespace ksv::win32 {

// The long form of a full path; a path that does not exist keeps its own spelling.
inline std::wstring CanonicalPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  if (full.empty()) return path;
  full.resize(
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr));
  std::wstring longer(GetLongPathNameW(full.c_str(), nullptr, 0), L'\0');
  if (longer.empty()) return full;
  longer.resize(GetLongPathNameW(full.c_str(), longer.data(), static_cast<DWORD>(longer.size())));
  return longer;
}

inline bool SamePath(const std::wstring& a, const std::wstring& b) {
  std::wstring left = CanonicalPath(a);
  std::wstring right = CanonicalPath(b);
  // "C:\Program Files\Kestrova\" and "C:\Program Files\Kestrova" are one folder; "C:\" keeps
  // the backslash that makes it a root.
  for (std::wstring* path : {&left, &right}) {
    while (path->size() > 3 && path->back() == L'\\') path->pop_back();
  }
  return CompareStringOrdinal(left.c_str(), static_cast<int>(left.size()), right.c_str(),
                              static_cast<int>(right.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace ksv::win32
