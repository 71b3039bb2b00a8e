#pragma once
// Files through the C library, for the tests and the headless runner. The ANSI code page is
// taken to be Windows-1252.

#include "platform/Files.h"

namespace ksv::platform {

class StdFiles final : public Files {
 public:
  bool Exists(const std::string& path) override;
  ReadResult ReadAll(const std::string& path, std::uint64_t limit) override;
  ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) override;
  std::unique_ptr<FileWriter> BeginReplace(const std::string& path, std::string& error) override;
  Failure MakeFolder(const std::string& path) override;
};

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

}  // namespace ksv::platform
