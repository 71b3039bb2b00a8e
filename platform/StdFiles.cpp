#include "platform/StdFiles.h"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/FileExists.h"

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace ksv::platform {
namespace {

std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string Describe(int error) {
  return std::strerror(error);
}

std::FILE* OpenToRead(const std::filesystem::path& path) {
#ifdef _WIN32
  return _wfopen(path.c_str(), L"rb");
#else
  return std::fopen(path.c_str(), "rb");
#endif
}

// Made anew, never through a link: it fails on anything at the name.
std::FILE* CreateNew(const std::filesystem::path& path) {
#ifdef _WIN32
  const int file = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IWRITE);
  return file < 0 ? nullptr : _fdopen(file, "wb");
#else
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  return file < 0 ? nullptr : fdopen(file, "wb");
#endif
}

// A plain file that an earlier run left goes; anything else at the name stays and fails.
Failure RemoveLeftOver(const std::filesystem::path& path, const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  if (error || !std::filesystem::exists(status)) return std::nullopt;
  if (!std::filesystem::is_regular_file(status) ||
      std::filesystem::hard_link_count(path, error) != 1 || error) {
    return NotOwnFileText(name);
  }
  if (!std::filesystem::remove(path, error)) return error.message();
  return std::nullopt;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using UniqueFile = std::unique_ptr<std::FILE, FileCloser>;

class StdFileWriter final : public FileWriter {
 public:
  StdFileWriter(std::filesystem::path target, std::filesystem::path temporary, UniqueFile file)
      : target_(std::move(target)), temporary_(std::move(temporary)), file_(std::move(file)) {}

  ~StdFileWriter() override {
    if (committed_) return;
    file_.reset();
    std::error_code ignored;
    std::filesystem::remove(temporary_, ignored);
  }

  Failure Write(std::string_view bytes) override {
    if (!file_) return Describe(EBADF);
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_.get()) != bytes.size()) {
      return Describe(errno);
    }
    return std::nullopt;
  }

  Failure Commit() override {
    if (!file_) return Describe(EBADF);
    const bool flushed = std::fflush(file_.get()) == 0;
    const int flushError = errno;
    if (std::fclose(file_.release()) != 0 || !flushed)
      return Describe(flushed ? errno : flushError);
    std::error_code error;
    std::filesystem::rename(temporary_, target_, error);
    if (error) return error.message();
    committed_ = true;
    return std::nullopt;
  }

 private:
  std::filesystem::path target_;
  std::filesystem::path temporary_;
  UniqueFile file_;
  bool committed_ = false;
};

}  // namespace

bool StdFiles::Exists(const std::string& path) {
  return FileExists(path);
}

// At most limit + 1 bytes are read: one more than the limit tells a file too large.
ReadResult StdFiles::ReadAll(const std::string& path, std::uint64_t limit) {
  UniqueFile file(OpenToRead(PathOf(path)));
  if (!file) return {false, {}, Describe(errno)};
  ReadResult result{true, {}, {}};
  std::array<char, 4096> buffer;
  size_t got = 0;
  while (result.content.size() <= limit) {
    const size_t wanted = static_cast<size_t>(
        std::min<std::uint64_t>(buffer.size(), limit + 1 - result.content.size()));
    if ((got = std::fread(buffer.data(), 1, wanted, file.get())) == 0) break;
    result.content.append(buffer.data(), got);
  }
  if (std::ferror(file.get())) return {false, {}, Describe(errno)};
  if (result.content.size() > limit) return TooLarge(limit);
  return result;
}

ReadResult StdFiles::ReadAnsiText(const std::string& path, std::uint64_t limit) {
  ReadResult result = ReadAll(path, limit);
  if (result.ok) result.content = Windows1252ToUtf8(result.content);
  return result;
}

std::unique_ptr<FileWriter> StdFiles::BeginReplace(const std::string& path, std::string& error) {
  const std::filesystem::path target = PathOf(path);
  std::filesystem::path temporary = target;
  temporary += ".new";
  if (Failure refused = RemoveLeftOver(temporary, path + ".new")) {
    error = *refused;
    return nullptr;
  }
  UniqueFile file(CreateNew(temporary));
  if (!file) {
    error = Describe(errno);
    return nullptr;
  }
  return std::make_unique<StdFileWriter>(target, temporary, std::move(file));
}

Failure StdFiles::MakeFolder(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directory(PathOf(path), error);
  if (error) return error.message();
  return std::nullopt;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  // 0x80 to 0x9F are not Latin-1 in Windows-1252. The five bytes it leaves undefined become
  // the control characters of the same number, as Windows' own conversion makes them.
  static constexpr std::array<char16_t, 32> kHigh = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string utf8;
  utf8.reserve(bytes.size());
  for (unsigned char byte : bytes) {
    const char32_t c = byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

}  // namespace ksv::platform
