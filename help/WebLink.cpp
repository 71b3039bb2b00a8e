#include "help/WebLink.h"

#include <algorithm>

namespace ksv {
namespace {

void TrimBlanks(std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, first);
}

}  // namespace

std::string TrimExecutablePath(std::string path) {
  TrimBlanks(path);
  std::replace(path.begin(), path.end(), '\0', ' ');
  TrimBlanks(path);
  return path;
}

void OpenMakerWebSite(const std::string& programFolder, platform::Launcher& launcher,
                      ui::Host& host) {
  const std::string browser = TrimExecutablePath(
      launcher.ProgramForFile(programFolder + kBrowserFinderFile, programFolder));
  if (!browser.empty() && launcher.Start(browser, {kMakerWebAddress})) return;
  if (launcher.OpenAddress(kMakerWebAddress)) return;
  host.ShowMessage({std::string("Kestrova could not start a web browser. To visit the maker's "
                                "web site, type this address into your browser: ") +
                        kMakerWebAddress,
                    "Kestrova"});
}

}  // namespace ksv
