#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/Win32Services.h"

namespace ksv::platform {

std::string Win32Version::VersionText() {
  wchar_t path[MAX_PATH] = {};
  if (GetModuleFileNameW(nullptr, path, MAX_PATH) == 0) return "0.0.0";
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
  if (size == 0) return "0.0.0";
  std::vector<unsigned char> data(size);
  if (!GetFileVersionInfoW(path, 0, size, data.data())) return "0.0.0";
  void* block = nullptr;
  UINT blockSize = 0;
  if (!VerQueryValueW(data.data(), L"\\", &block, &blockSize) ||
      blockSize < sizeof(VS_FIXEDFILEINFO)) {
    return "0.0.0";
  }
  const auto* info = static_cast<const VS_FIXEDFILEINFO*>(block);
  // FILEVERSION major,minor,revision,0: the revision is the high word of the low half.
  return std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
         std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
         std::to_string(HIWORD(info->dwFileVersionLS));
}

}  // namespace ksv::platform
