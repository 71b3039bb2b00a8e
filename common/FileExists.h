#pragma once

#include <string_view>

namespace ksv {

// Whether a file (not a folder) exists at path, hidden and system files included. A single
// NUL at the end of path is dropped. Never fails: any error reads as "no".
bool FileExists(std::string_view utf8Path);

}  // namespace ksv
