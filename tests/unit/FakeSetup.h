#pragma once
// The installer's system for the tests: a disk in memory, with faults that a test puts in, and
// a registry, a shell and a program starter that keep what they were asked.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "setup/SetupPlatform.h"

namespace ksv::setup {

class FakeDisk final : public platform::Files, public SetupFiles {
 public:
  struct File {
    std::string content;
    bool hidden = false;
    friend bool operator==(const File&, const File&) = default;
  };

  std::string ownPath = "C:\\Downloads\\setupKSV.exe";
  std::string windowsFolder = "C:\\Windows";
  std::string systemFolder = "C:\\Windows\\System32";
  std::string shortName = "SETUPK~1.EXE";
  std::map<std::string, File> files;
  std::set<std::string> folders{"C:\\Program Files", "C:\\Windows", "C:\\Windows\\System32",
                                "C:\\Downloads"};
  // Faults: a copy to one of these targets fails with the description, or lands damaged.
  std::map<std::string, std::string> failingCopies;
  std::set<std::string> damagingCopies;
  std::optional<std::string> makeFolderFailure;
  std::function<void(const std::string& to)> onCopy;          // called before each copy
  std::function<void(const std::string& path)> onMakeFolder;  // called before each folder made
  // The renames that the next restart makes, from and to, in the order asked.
  std::vector<std::pair<std::string, std::string>> atRestart;
  // What lies in the way of a placed file: links (to where they lead), files that another
  // program holds open, and a content that someone writes into the file just after the rename.
  std::map<std::string, std::string> links;
  std::set<std::string> heldByOthers;
  std::optional<std::string> rewrittenAfterRename;
  // The files that a placing holds now.
  std::set<std::string> held;

  void Put(const std::string& path, std::string content) { files[path] = {std::move(content)}; }
  std::vector<std::string> Names(const std::string& folder) const;

  // platform::Files
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  platform::ReadResult ReadAll(const std::string& path, std::uint64_t limit) override;
  platform::ReadResult ReadAnsiText(const std::string& path, std::uint64_t limit) override {
    return ReadAll(path, limit);
  }
  std::unique_ptr<platform::FileWriter> BeginReplace(const std::string& path,
                                                     std::string& error) override;

  // SetupFiles
  std::string OwnPath() override { return ownPath; }
  std::string WindowsFolder() override { return windowsFolder; }
  std::string SystemFolder() override { return systemFolder; }
  std::string ShortName(const std::string&) override { return shortName; }
  std::string ProgramVersion() override { return "2.1.0"; }
  bool FolderExists(const std::string& path) override { return folders.count(path) > 0; }
  Failure MakeFolder(const std::string& path) override;
  Failure CopyOver(const std::string& from, const std::string& to) override;
  Failure Delete(const std::string& path) override;
  Failure MoveOver(const std::string& from, const std::string& to) override;
  Failure ReplaceAtRestart(const std::string& from, const std::string& to) override;
  bool IsOrdinaryFile(const std::string& path) override {
    return Exists(path) && !files[path].hidden;
  }
  bool SameFolder(const std::string& a, const std::string& b) override;
  std::unique_ptr<HeldFile> PlaceFile(const std::string& path, std::string_view content) override;
};

// Keeps every start and the way it went; without a desktop shell only the plain start works.
class FakeStarter final : public ProgramStarter {
 public:
  enum class Way { kAsDesktopUser, kPlain };
  std::vector<StartRequest> started;
  std::vector<Way> ways;
  bool desktopShell = true;
  std::function<void(const StartRequest&)> onStart;

  bool StartAsDesktopUser(const StartRequest& request) override {
    return desktopShell && Keep(request, Way::kAsDesktopUser);
  }
  bool Start(const StartRequest& request) override { return Keep(request, Way::kPlain); }

 private:
  bool Keep(const StartRequest& request, Way way) {
    if (onStart) onStart(request);
    started.push_back(request);
    ways.push_back(way);
    return true;
  }
};

class FakeRegistry final : public MachineRegistry {
 public:
  using Value = std::variant<std::string, std::uint32_t>;
  // key → value name → value
  std::map<std::string, std::map<std::string, Value>> keys;
  std::vector<std::string> written;  // the value names, in the order they were written
  void SetRegistryString(const std::string& subKey, const std::string& valueName,
                         const std::string& value) override {
    keys[subKey][valueName] = value;
    written.push_back(valueName);
  }
  void SetRegistryNumber(const std::string& subKey, const std::string& valueName,
                         std::uint32_t value) override {
    keys[subKey][valueName] = value;
    written.push_back(valueName);
  }
  void DeleteRegistryKey(const std::string& subKey) override { keys.erase(subKey); }
};

// The shell object; `failAt` names the one member that fails, "create" the object itself.
class FakeAutomation final : public Automation {
 public:
  struct Saved {
    std::string path;
    std::map<std::string, std::string> properties;
  };
  std::string desktop = "C:\\Users\\Trader\\Desktop";
  std::string failAt;
  std::vector<Saved> saved;
  int live = 0;  // shell and shortcut objects not yet released

  std::unique_ptr<ScriptShell> CreateScriptShell() override;
};

struct FakeSetup {
  FakeDisk disk;
  FakeStarter starter;
  FakeRegistry registry;
  FakeAutomation automation;
  SetupServices Get() { return {disk, disk, starter, registry, automation}; }
};

}  // namespace ksv::setup
