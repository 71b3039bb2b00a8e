#include "tools/runner/ProgramFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace ksv::scenario {

Reading<std::string> ReadProgramFile(const std::filesystem::path& path, const std::string& name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return {Status::Failed("there is no file " + name)};
  if (!std::filesystem::is_regular_file(status)) return {Status::Failed(name + " is not a file")};
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {Status::Failed("cannot open " + name)};
    std::string content{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return {Status::Ok(), std::move(content)};
  } catch (const std::exception& failure) {
    // A read error reaches the stream as an exception from the buffer.
    return {Status::Failed("cannot read " + name + ": " + failure.what())};
  }
}

}  // namespace ksv::scenario
