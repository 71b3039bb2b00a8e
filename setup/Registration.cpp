#include "setup/Registration.h"

#include <limits>
#include <memory>
#include <optional>

#include "platform/Maker.h"

namespace ksv::setup {

std::string UninstallKey(const std::string& name) {
  return kUninstallKeys + name;
}

void RegisterUninstall(MachineRegistry& registry, const UninstallEntry& entry) {
  const std::string key = UninstallKey(entry.name);
  // The command first: the list of programs shows an entry by its name, and an installation
  // killed between two of these writes must not leave one shown that nothing can remove.
  const std::pair<const char*, const std::string&> texts[] = {{"UninstallString", entry.command},
                                                              {"DisplayName", entry.name},
                                                              {"DisplayIcon", entry.icon},
                                                              {"DisplayVersion", entry.version},
                                                              {"InstallLocation", entry.folder}};
  for (const auto& [value, text] : texts) registry.SetRegistryString(key, value, text);
  registry.SetRegistryString(key, "Publisher", kMakerName);
  registry.SetRegistryString(key, "URLInfoAbout", kMakerWebAddress);
  registry.SetRegistryNumber(key, "EstimatedSize", entry.sizeKb);
  registry.SetRegistryNumber(key, "NoModify", 1);
  registry.SetRegistryNumber(key, "NoRepair", 1);
}

std::uint32_t SizeInKb(std::uint64_t bytes) {
  const std::uint64_t kb = bytes / 1024 + (bytes % 1024 != 0);
  constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(kb < kLargest ? kb : kLargest);
}

Failure MakeDesktopShortcut(Automation& automation, const std::string& name,
                            const std::string& folder, const std::string& file) {
  // Declared in this order, the shortcut object is released before the shell object.
  const std::unique_ptr<ScriptShell> shell = automation.CreateScriptShell();
  if (!shell) return std::nullopt;
  const std::optional<std::string> desktop = shell->SpecialFolder("Desktop");
  if (!desktop) return std::nullopt;
  const std::unique_ptr<ShellShortcut> shortcut =
      shell->CreateShortcut(*desktop + "\\" + name + ".lnk");
  if (!shortcut) return std::nullopt;
  if (shortcut->SetProperty("Description", name) &&
      shortcut->SetProperty("TargetPath", folder + file) &&
      shortcut->SetProperty("WorkingDirectory", folder)) {
    return shortcut->Save();
  }
  return std::nullopt;
}

}  // namespace ksv::setup
