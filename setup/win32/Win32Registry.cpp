#include <windows.h>

#include "platform/win32/Utf8.h"
#include "setup/win32/Win32SetupServices.h"

namespace ksv::setup::win32 {

namespace {

using ksv::win32::ToUtf16;

void SetValue(const std::string& subKey, const std::string& valueName, DWORD type, const BYTE* data,
              DWORD size) {
  HKEY key = nullptr;
  // The 64-bit view, where the system's list of programs looks for a 64-bit program's entry.
  RegCreateKeyExW(HKEY_LOCAL_MACHINE, ToUtf16(subKey).c_str(), 0, nullptr, 0,
                  KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &key, nullptr);
  RegSetValueExW(key, ToUtf16(valueName).c_str(), 0, type, data, size);
  if (key) RegCloseKey(key);
}

}  // namespace

void Win32Registry::SetRegistryString(const std::string& subKey, const std::string& valueName,
                                      const std::string& value) {
  const std::wstring data = ToUtf16(value);
  // The data's length counts its terminating NUL.
  SetValue(subKey, valueName, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
           static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

void Win32Registry::SetRegistryNumber(const std::string& subKey, const std::string& valueName,
                                      std::uint32_t value) {
  const DWORD data = value;
  SetValue(subKey, valueName, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
}

void Win32Registry::DeleteRegistryKey(const std::string& subKey) {
  RegDeleteKeyExW(HKEY_LOCAL_MACHINE, ToUtf16(subKey).c_str(), KEY_WOW64_64KEY, 0);
}

}  // namespace ksv::setup::win32
