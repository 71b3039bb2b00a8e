#pragma once
// Files through the Windows API, with the system's own descriptions of its failures.

#include "platform/Files.h"
#include "platform/win32/SystemError.h"

namespace ksv::platform {

class Win32Files final : public Files {
 public:
  bool Exists(const std::string& path) override;
  ReadResult ReadAll(const std::string& path, std::uint64_t limit) override;
  ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) override;
  std::unique_ptr<FileWriter> BeginReplace(const std::string& path, std::string& error) override;
  Failure MakeFolder(const std::string& path) override;
};

}  // namespace ksv::platform
