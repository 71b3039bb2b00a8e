#pragma once
// Files as the calculator uses them: each read whole up to a bound that fits what it holds, or
// written whole in a series of steps that replaces the old file only once all of it is written.

#include <cstdint>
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
  std::string error;      // when !ok
  bool tooLarge = false;  // when !ok: the file holds more bytes than the read's limit
};

// Limits for ReadAll and ReadAnsiText, in bytes, each far above what its file holds. A file past
// its limit is not what the program wrote (nor a guide it could show), and reading it whole
// would cost the memory and the seconds of its size.
inline constexpr std::uint64_t kSettingsReadLimit = 64 * 1024;  // KSV.INI, KSVRATE.INI: < 200 bytes
inline constexpr std::uint64_t kGuideReadLimit = 4 * 1024 * 1024;     // KSV.txt: 22 KB shipped
inline constexpr std::uint64_t kProgramReadLimit = 64 * 1024 * 1024;  // KSV.exe: 2.2 MB

inline ReadResult TooLarge(std::uint64_t limit) {
  return {false, {}, "The file holds more than " + std::to_string(limit) + " bytes.", true};
}

// Why a replace refused the temporary file that lay in its way.
inline std::string NotOwnFileText(const std::string& path) {
  return path +
         " is not a file of our own (a link, a folder or a file with a second name); it "
         "was left as it is.";
}

// What reading `content` under `limit` gives: it, or too large. For the test doubles.
inline ReadResult WithinLimit(std::string content, std::uint64_t limit) {
  if (content.size() > limit) return TooLarge(limit);
  return {true, std::move(content), {}};
}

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
  // The whole file, as bytes, when it holds at most `limit` of them; a larger one is not read
  // (tooLarge), whatever it grows to while it is read.
  virtual ReadResult ReadAll(const std::string& path, std::uint64_t limit) = 0;
  // The same, decoded from the system's ANSI code page to UTF-8.
  virtual ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) = 0;
  // Begins writing a new content for path, in a temporary file path + ".new" in the same folder,
  // made anew so that nothing that lay at that name is written through. A file of our own left
  // there by an earlier run is removed first; anything else there (a link, a folder, a file
  // with more than one name) is left as it is and fails the replace. On failure returns nullptr
  // and the description in error.
  virtual std::unique_ptr<FileWriter> BeginReplace(const std::string& path, std::string& error) = 0;
  // Makes the folder (path, without a trailing "\") unless it is there already; its parent must
  // exist.
  virtual Failure MakeFolder(const std::string& path) = 0;
};

}  // namespace ksv::platform
