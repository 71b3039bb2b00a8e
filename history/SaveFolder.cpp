#include "history/SaveFolder.h"

namespace ksv {

std::string SaveFolder::Next(ui::Host& host) const {
  if (!last_.empty()) return last_;
  return host.DocumentsFolder().value_or(std::string());
}

void SaveFolder::Saved(std::string_view path) {
  if (std::string folder = FolderOfPath(path); !folder.empty()) last_ = std::move(folder);
}

std::string FolderOfPath(std::string_view path) {
  const size_t separator = path.find_last_of("\\/");
  if (separator == std::string_view::npos) return {};
  // "C:\name" keeps its backslash: "C:" alone is the drive's current folder.
  const bool driveRoot = separator == 2 && path[1] == ':';
  if (separator == 0 || driveRoot) return std::string(path.substr(0, separator + 1));
  return std::string(path.substr(0, separator));
}

}  // namespace ksv
