#pragma once
// The installer's system services as Windows provides them.

#include <memory>
#include <string>

#include "platform/win32/Win32Files.h"
#include "setup/SetupPlatform.h"

namespace ksv::setup::win32 {

// What the installer says of a step on `path` that ended with the error code `error`
// (nullopt for ERROR_SUCCESS): a link or a folder in the way is named, left as it is.
Failure FailureAt(unsigned long error, const std::string& path);

class Win32SetupFiles final : public SetupFiles {
 public:
  std::string OwnPath() override;
  std::string WindowsFolder() override;
  std::string SystemFolder() override;
  std::string ShortName(const std::string& path) override;
  std::string ProgramVersion() override;
  bool FolderExists(const std::string& path) override;
  Failure MakeFolder(const std::string& path) override;
  Failure CopyOver(const std::string& from, const std::string& to) override;
  Failure Delete(const std::string& path) override;
  Failure MoveOver(const std::string& from, const std::string& to) override;
  Failure ReplaceAtRestart(const std::string& from, const std::string& to) override;
  bool IsOrdinaryFile(const std::string& path) override;
  bool SameFolder(const std::string& a, const std::string& b) override;
  std::unique_ptr<HeldFile> PlaceFile(const std::string& path, std::string_view content) override;
};

class Win32Starter final : public ProgramStarter {
 public:
  bool StartAsDesktopUser(const StartRequest& request) override;
  bool Start(const StartRequest& request) override;
};

class Win32Registry final : public MachineRegistry {
 public:
  void SetRegistryString(const std::string& subKey, const std::string& valueName,
                         const std::string& value) override;
  void SetRegistryNumber(const std::string& subKey, const std::string& valueName,
                         std::uint32_t value) override;
  void DeleteRegistryKey(const std::string& subKey) override;
};

// Automation objects through IDispatch, their members looked up by name at run time.
class Win32Automation final : public Automation {
 public:
  std::unique_ptr<ScriptShell> CreateScriptShell() override;
};

struct Win32SetupServices {
  platform::Win32Files files;
  Win32SetupFiles setupFiles;
  Win32Starter starter;
  Win32Registry registry;
  Win32Automation automation;
  SetupServices Get() { return {files, setupFiles, starter, registry, automation}; }
};

}  // namespace ksv::setup::win32
