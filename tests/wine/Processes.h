#pragma once
// Other programs as the helpers see them: the processes running by the name of their program
// file, and the model names that the programs' windows carry (ui/win32/AutomationProtocol.h).

#include <windows.h>
// After windows.h, which it builds on.
#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/win32/AutomationProtocol.h"

namespace ksv::winetest {

using automation::kNameProperty;

inline bool SameIgnoringCase(const wchar_t* a, size_t aLength, const wchar_t* b, size_t bLength) {
  return CompareStringOrdinal(a, static_cast<int>(aLength), b, static_cast<int>(bLength), TRUE) ==
         CSTR_EQUAL;
}

// A pattern ending in "*" stands for every name that starts with the rest; case is ignored.
inline bool NameMatches(const std::wstring& name, const std::vector<std::wstring>& patterns) {
  return std::any_of(patterns.begin(), patterns.end(), [&](const std::wstring& pattern) {
    if (!pattern.empty() && pattern.back() == L'*') {
      const size_t prefix = pattern.size() - 1;
      return name.size() >= prefix &&
             SameIgnoringCase(name.c_str(), prefix, pattern.c_str(), prefix);
    }
    return SameIgnoringCase(name.c_str(), name.size(), pattern.c_str(), pattern.size());
  });
}

struct Running {
  DWORD id;
  std::wstring name;
};

inline std::vector<Running> RunningNow(const std::vector<std::wstring>& patterns) {
  std::vector<Running> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    // The entry may hold a path; the name is its last part.
    std::wstring name = entry.szExeFile;
    name = name.substr(name.find_last_of(L'\\') + 1);
    if (NameMatches(name, patterns)) found.push_back({entry.th32ProcessID, name});
  }
  CloseHandle(snapshot);
  return found;
}

// The model name of a form or control; empty for a window of no model.
inline std::wstring ModelName(HWND hwnd) {
  const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(hwnd, kNameProperty)));
  if (atom == 0) return {};
  wchar_t text[256] = {};
  const UINT length = GlobalGetAtomNameW(atom, text, 256);
  return std::wstring(text, length);
}

}  // namespace ksv::winetest
