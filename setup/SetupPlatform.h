#pragma once
// What the installer asks of the system, each behind a small interface: the Win32 forms are in
// setup/win32/, the tests have their own. Paths are UTF-8 and full; folders are given without a
// trailing "\" unless a name says otherwise.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Files.h"

namespace ksv::setup {

using platform::Failure;

// A file that this run wrote and checked, kept open so that nobody else can write, rename or
// delete it while the hold lasts; reading stays open to all.
class HeldFile {
 public:
  virtual ~HeldFile() = default;  // lets go of the file
};

// Folders and the file operations that reading and replacing (platform::Files) do not cover.
class SetupFiles {
 public:
  virtual ~SetupFiles() = default;
  // The installer's own file.
  virtual std::string OwnPath() = 0;
  // As the system reports them; empty when it does not.
  virtual std::string WindowsFolder() = 0;
  virtual std::string SystemFolder() = 0;
  // The name under which a file can also be reached in 8.3 form (no folder), or empty.
  virtual std::string ShortName(const std::string& path) = 0;
  // The version of the programs being installed (the installer's own), major.minor.revision.
  virtual std::string ProgramVersion() = 0;

  virtual bool FolderExists(const std::string& path) = 0;
  // The last level only: the folder above must exist.
  virtual Failure MakeFolder(const std::string& path) = 0;
  // Overwrites a file of that name.
  virtual Failure CopyOver(const std::string& from, const std::string& to) = 0;
  virtual Failure Delete(const std::string& path) = 0;
  // Renames a file onto `to`, replacing a file there, written through to the disk; fails, and
  // leaves both as they were, while the file at `to` is held open.
  virtual Failure MoveOver(const std::string& from, const std::string& to) = 0;
  // Has the system rename `from` onto `to`, replacing it, at the next restart.
  virtual Failure ReplaceAtRestart(const std::string& from, const std::string& to) = 0;
  // A file that is neither hidden nor a system file: what a listing shows by default.
  virtual bool IsOrdinaryFile(const std::string& path) = 0;
  // Two names of one folder, whatever their case, short forms or trailing "\".
  virtual bool SameFolder(const std::string& a, const std::string& b) = 0;
  // Writes `content` as a new file at `path` and holds it, never through what lay at `path`
  // or at `path` + ".new" before: deletes a stale ".new" when it is a plain file (a folder, a
  // link or a file held open there fails the placing, untouched), creates it anew (failing on
  // anything still there), writes it and renames it to `path` through one handle, then opens `path`
  // again and checks that it is no link and holds exactly `content`. nullptr when any step fails.
  virtual std::unique_ptr<HeldFile> PlaceFile(const std::string& path,
                                              std::string_view content) = 0;
};

enum class WindowShow { kNormal, kMinimized };

struct StartRequest {
  std::string program;  // a full path: never looked for along a search path
  std::vector<std::string> arguments;
  std::string workingFolder;
  WindowShow show = WindowShow::kNormal;  // either way the window takes the focus
};

// Both start the program and return without waiting for it; false when it did not start.
class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Through the desktop shell's own process, so that the program gets the ordinary rights of
  // the user who owns the desktop, not those of the installer; false also when no desktop
  // shell answers.
  virtual bool StartAsDesktopUser(const StartRequest& request) = 0;
  // From the installer's own process, with its rights.
  virtual bool Start(const StartRequest& request) = 0;
};

class MachineRegistry {
 public:
  virtual ~MachineRegistry() = default;
  // Writes a string value into a key of HKEY_LOCAL_MACHINE, making the key when needed, and
  // reports nothing: a failure leaves the machine as it was.
  virtual void SetRegistryString(const std::string& subKey, const std::string& valueName,
                                 const std::string& value) = 0;
  // The same for a number (REG_DWORD).
  virtual void SetRegistryNumber(const std::string& subKey, const std::string& valueName,
                                 std::uint32_t value) = 0;
  // Deletes a key of HKEY_LOCAL_MACHINE that has no subkeys, with its values.
  virtual void DeleteRegistryKey(const std::string& subKey) = 0;
};

// The shell's shortcut object, its members reached by name as a script reaches them.
class ShellShortcut {
 public:
  virtual ~ShellShortcut() = default;  // releases the object
  virtual bool SetProperty(std::string_view name, const std::string& value) = 0;
  // Writes the shortcut file, never through a link at its name: a link or a folder there stays
  // as it is and fails the save. The failure names the file.
  virtual Failure Save() = 0;
};

// The automation object "WScript.Shell".
class ScriptShell {
 public:
  virtual ~ScriptShell() = default;  // releases the object
  // SpecialFolders(name): a folder without a trailing "\"; nullopt when the call fails.
  virtual std::optional<std::string> SpecialFolder(std::string_view name) = 0;
  // CreateShortcut(path): a shortcut object for that file, which opens an existing one.
  virtual std::unique_ptr<ShellShortcut> CreateShortcut(const std::string& path) = 0;
};

class Automation {
 public:
  virtual ~Automation() = default;
  // Creates the object registered under that name; nullptr when there is none.
  virtual std::unique_ptr<ScriptShell> CreateScriptShell() = 0;
};

struct SetupServices {
  platform::Files& files;
  SetupFiles& setupFiles;
  ProgramStarter& starter;
  MachineRegistry& registry;
  Automation& automation;
};

}  // namespace ksv::setup
