#include "platform/win32/PrivateFolder.h"

#include <windows.h>
// After windows.h, which they build on.
#include <ntsecapi.h>
#include <sddl.h>

namespace ksv::win32 {
namespace {

// Full control for the built-in Administrators and for SYSTEM, inherited by what is made
// inside; nothing inherited from above ("P").
constexpr wchar_t kAdministratorsOnly[] = L"D:P(A;OICI;FA;;;BA)(A;OICI;FA;;;SY)";
constexpr size_t kRandomBytes = 16;

// 128 random bits as hexadecimal digits; empty when the system gives none.
std::wstring RandomName() {
  unsigned char bytes[kRandomBytes] = {};
  if (!RtlGenRandom(bytes, sizeof bytes)) return {};
  constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring name;
  for (const unsigned char byte : bytes) {
    name += kDigits[byte >> 4];
    name += kDigits[byte & 0xF];
  }
  return name;
}

}  // namespace

std::wstring WindowsTempFolder() {
  std::wstring path(MAX_PATH, L'\0');
  const UINT length = GetWindowsDirectoryW(path.data(), static_cast<UINT>(path.size()));
  if (length == 0 || length >= path.size()) return {};
  path.resize(length);
  return path + L"\\Temp\\";
}

std::wstring MakePrivateFolder(const std::wstring& prefix) {
  const std::wstring temp = WindowsTempFolder();
  const std::wstring random = RandomName();
  if (temp.empty() || random.empty()) return {};
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kAdministratorsOnly, SDDL_REVISION_1,
                                                            &descriptor, nullptr)) {
    return {};
  }
  SECURITY_ATTRIBUTES security{sizeof security, descriptor, FALSE};
  const std::wstring folder = temp + prefix + random;
  const bool made = CreateDirectoryW(folder.c_str(), &security);
  LocalFree(descriptor);
  return made ? folder + L"\\" : std::wstring();
}

}  // namespace ksv::win32
