#include "chart/RateFile.h"

namespace ksv {

std::string LoadRateText(platform::Files& files, const SettingsPlace& place) {
  const std::string path = PathToRead(place, kRateFileName, files);
  if (!files.Exists(path)) return kDefaultRate;
  const platform::ReadResult read = files.ReadAll(path);
  if (!read.ok) return kDefaultRate;
  const std::string line = read.content.substr(0, read.content.find_first_of("\r\n"));
  return line.empty() ? kDefaultRate : line;
}

platform::Failure SaveRateText(platform::Files& files, const SettingsPlace& place,
                               const std::string& text) {
  if (platform::Failure failure = MakeSaveFolder(place, files)) return failure;
  std::string error;
  std::unique_ptr<platform::FileWriter> writer =
      files.BeginReplace(place.folder + kRateFileName, error);
  if (!writer) return error;
  if (platform::Failure failure = writer->Write(text + "\r\n")) return failure;
  return writer->Commit();
}

}  // namespace ksv
