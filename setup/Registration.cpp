#include "setup/Registration.h"

#include <memory>
#include <optional>

namespace ksv::setup {

std::string UninstallKey(const std::string& name) {
  return kUninstallKeys + name;
}

void RegisterUninstall(MachineRegistry& registry, const std::string& name,
                       const std::string& command) {
  const std::string key = UninstallKey(name);
  registry.SetRegistryString(key, "DisplayName", name);
  registry.SetRegistryString(key, "UninstallString", command);
}

void MakeDesktopShortcut(Automation& automation, const std::string& name, const std::string& folder,
                         const std::string& file) {
  // Declared in this order, the shortcut object is released before the shell object.
  const std::unique_ptr<ScriptShell> shell = automation.CreateScriptShell();
  if (!shell) return;
  const std::optional<std::string> desktop = shell->SpecialFolder("Desktop");
  if (!desktop) return;
  const std::unique_ptr<ShellShortcut> shortcut =
      shell->CreateShortcut(*desktop + "\\" + name + ".lnk");
  if (!shortcut) return;
  if (shortcut->SetProperty("Description", name) &&
      shortcut->SetProperty("TargetPath", folder + file) &&
      shortcut->SetProperty("WorkingDirectory", folder)) {
    shortcut->Save();
  }
}

}  // namespace ksv::setup
