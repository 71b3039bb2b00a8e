#pragma once
// Files as the calculator uses them: each read whole, or written whole in a series of steps
// that replaces the old file only once all of it is written.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ksv::platform {

// nullopt on success; otherwise the system's own description of what went wrong.
using Failure = std::optional<std::string>;

struct ReadResult {
  bool ok = false;
  std::string content;
  std::string error;  // when !ok
};

class FileWriter {
 public:
  // A writer dropped before its Commit leaves the old file as it was and removes what it wrote.
  virtual ~FileWriter() = default;
  virtual Failure Write(std::string_view bytes) = 0;
  // Closes the new content and puts it in the file's place in one step.
  virtual Failure Commit() = 0;
};

class Files {
 public:
  virtual ~Files() = default;
  // Whether a file (not a folder) exists, hidden and system files included.
  virtual bool Exists(const std::string& path) = 0;
  // The whole file, as bytes.
  virtual ReadResult ReadAll(const std::string& path) = 0;
  // The whole file, decoded from the system's ANSI code page to UTF-8.
  virtual ReadResult ReadAnsiText(const std::string& path) = 0;
  // Begins writing a new content for path, in a temporary file in the same folder. On failure
  // returns nullptr and the description in error.
  virtual std::unique_ptr<FileWriter> BeginReplace(const std::string& path, std::string& error) = 0;
  // Makes the folder (path, without a trailing "\") unless it is there already; its parent must
  // exist.
  virtual Failure MakeFolder(const std::string& path) = 0;
};

}  // namespace ksv::platform
