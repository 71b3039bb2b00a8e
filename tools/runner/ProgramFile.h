#pragma once
// Reading a file of the program folder for `file`, as both targets do.

#include <filesystem>
#include <string>

#include "tools/runner/Target.h"

namespace ksv::scenario {

// The whole file at path, which the script calls name; a name that is no file (a folder, a
// device, nothing at all) or cannot be read is a failure with its reason, never an exception.
Reading<std::string> ReadProgramFile(const std::filesystem::path& path, const std::string& name);

}  // namespace ksv::scenario
