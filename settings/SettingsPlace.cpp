#include "settings/SettingsPlace.h"

#include <algorithm>
#include <string_view>

#include "platform/Installation.h"

namespace ksv {
namespace {

// Windows compares file names without case; ASCII is all the installation folder holds.
std::string Comparable(std::string_view path) {
  std::string text(path);
  std::replace(text.begin(), text.end(), '/', '\\');
  while (!text.empty() && text.back() == '\\') text.pop_back();
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

bool IsInstallationFolder(const std::string& folder) {
  return Comparable(folder) == Comparable(platform::kInstallFolder);
}

SettingsPlace FindSettingsPlace(const std::string& programFolder, platform::Folders& folders) {
  if (!IsInstallationFolder(programFolder)) return {programFolder, ""};
  const std::string userData = folders.UserDataFolder();
  if (userData.empty()) return {programFolder, ""};
  return {userData + platform::kProgramName + "\\", programFolder};
}

std::string PathToRead(const SettingsPlace& place, const std::string& name, platform::Files& files) {
  const std::string own = place.folder + name;
  if (files.Exists(own) || place.installedFolder.empty()) return own;
  return place.installedFolder + name;
}

platform::Failure MakeSaveFolder(const SettingsPlace& place, platform::Files& files) {
  if (place.installedFolder.empty()) return {};
  return files.MakeFolder(place.folder.substr(0, place.folder.size() - 1));
}

}  // namespace ksv
