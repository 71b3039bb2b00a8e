#include "help/Uninstall.h"

namespace ksv {

void StartUninstaller(const std::string& windowsFolder, platform::Launcher& launcher,
                      ui::Host& host) {
  const ui::Answer answer = host.ShowMessage(
      {"This option completely removes Kestrova from your system. Are you sure you want to do "
       "this?",
       "ATTENTION!", ui::MessageButtons::kYesNo, ui::MessageIcon::kStop, 0});
  if (answer != ui::Answer::kYes) return;
  // Whether or not the uninstaller could be started, the calculator ends: it was asked to go.
  launcher.Start(windowsFolder + kUninstallerFileName, {"/YesSir"});
  host.EndProgram();
}

}  // namespace ksv
