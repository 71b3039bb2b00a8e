#include "mainwin/Uninstall.h"

namespace ksv {

void StartUninstaller(const std::string& windowsFolder, platform::Launcher& launcher,
                      ui::Host& host) {
  const ui::Answer answer = host.ShowMessage(
      {"This option completely removes Kestrova from your system. Are you sure you want to do "
       "this?",
       "ATTENTION!", ui::MessageButtons::kYesNo, ui::MessageIcon::kStop, 0});
  if (answer != ui::Answer::kYes) return;
  // The uninstaller's manifest asks for administrator rights: it starts only once the user has
  // granted them at the system's prompt. Until it runs, the calculator stays, so that a refused
  // prompt or a missing file leaves the user where they were, told why.
  const std::string uninstaller = windowsFolder + kUninstallerFileName;
  if (const auto failure = launcher.StartElevated(uninstaller, {"/YesSir"})) {
    host.ShowMessage({std::string("The uninstaller ") + kUninstallerFileName +
                          " could not be started. " + failure->description,
                      "Kestrova", ui::MessageButtons::kOk, ui::MessageIcon::kStop, 0});
    return;
  }
  host.EndProgram();
}

}  // namespace ksv
