#include "common/FileExists.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace ksv {

bool FileExists(std::string_view utf8Path) {
  if (utf8Path.ends_with('\0')) utf8Path.remove_suffix(1);
  // An inner NUL would cut the name short at the system call and test another file.
  if (utf8Path.empty() || utf8Path.find('\0') != std::string_view::npos) return false;
  try {
    // Built from char8_t so that Windows reads the name as UTF-8, not in the ANSI code page.
    const std::filesystem::path path(std::u8string(utf8Path.begin(), utf8Path.end()));
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
  } catch (...) {
    // Invalid UTF-8 (Windows converts the name) or no memory: no such file.
    return false;
  }
}

}  // namespace ksv
