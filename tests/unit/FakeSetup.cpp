#include "tests/unit/FakeSetup.h"

#include <algorithm>

namespace ksv::setup {
namespace {

constexpr char kNotFound[] = "The system cannot find the file specified.";
constexpr char kNoPath[] = "The system cannot find the path specified.";
constexpr char kInUse[] =
    "The process cannot access the file because it is being used by another process.";

std::string FolderOf(const std::string& path) {
  return path.substr(0, path.find_last_of('\\'));
}

std::string Folded(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  std::transform(path.begin(), path.end(), path.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return path;
}

class FakeWriter final : public platform::FileWriter {
 public:
  FakeWriter(FakeDisk& disk, std::string path) : disk_(disk), path_(std::move(path)) {}
  Failure Write(std::string_view bytes) override {
    content_ += bytes;
    return std::nullopt;
  }
  Failure Commit() override {
    disk_.Put(path_, content_);
    return std::nullopt;
  }

 private:
  FakeDisk& disk_;
  std::string path_;
  std::string content_;
};

class FakeHeld final : public HeldFile {
 public:
  FakeHeld(FakeDisk& disk, std::string path) : disk_(disk), path_(std::move(path)) {
    disk_.held.insert(path_);
  }
  ~FakeHeld() override { disk_.held.erase(path_); }

 private:
  FakeDisk& disk_;
  std::string path_;
};

class FakeShortcut final : public ShellShortcut {
 public:
  FakeShortcut(FakeAutomation& automation, std::string path)
      : automation_(automation), saved_{std::move(path), {}} {
    ++automation_.live;
  }
  ~FakeShortcut() override { --automation_.live; }
  bool SetProperty(std::string_view name, const std::string& value) override {
    if (automation_.failAt == name) return false;
    saved_.properties[std::string(name)] = value;
    return true;
  }
  Failure Save() override {
    if (automation_.failAt == "Save") return "A link is in the way of " + saved_.path + ".";
    automation_.saved.push_back(saved_);
    return std::nullopt;
  }

 private:
  FakeAutomation& automation_;
  FakeAutomation::Saved saved_;
};

class FakeShell final : public ScriptShell {
 public:
  explicit FakeShell(FakeAutomation& automation) : automation_(automation) { ++automation_.live; }
  ~FakeShell() override { --automation_.live; }
  std::optional<std::string> SpecialFolder(std::string_view name) override {
    if (automation_.failAt == "SpecialFolders" || name != "Desktop") return std::nullopt;
    return automation_.desktop;
  }
  std::unique_ptr<ShellShortcut> CreateShortcut(const std::string& path) override {
    if (automation_.failAt == "CreateShortcut") return nullptr;
    return std::make_unique<FakeShortcut>(automation_, path);
  }

 private:
  FakeAutomation& automation_;
};

}  // namespace

std::vector<std::string> FakeDisk::Names(const std::string& folder) const {
  std::vector<std::string> names;
  for (const auto& [path, file] : files) {
    if (FolderOf(path) == folder) names.push_back(path.substr(folder.size() + 1));
  }
  return names;
}

platform::ReadResult FakeDisk::ReadAll(const std::string& path, std::uint64_t limit) {
  const auto it = files.find(path);
  if (it == files.end()) return {false, {}, kNotFound};
  return platform::WithinLimit(it->second.content, limit);
}

std::unique_ptr<platform::FileWriter> FakeDisk::BeginReplace(const std::string& path,
                                                             std::string& error) {
  if (!FolderExists(FolderOf(path))) {
    error = kNoPath;
    return nullptr;
  }
  return std::make_unique<FakeWriter>(*this, path);
}

Failure FakeDisk::MakeFolder(const std::string& path) {
  if (onMakeFolder) onMakeFolder(path);
  if (makeFolderFailure) return makeFolderFailure;
  if (!FolderExists(FolderOf(path))) return kNoPath;
  folders.insert(path);
  return std::nullopt;
}

Failure FakeDisk::CopyOver(const std::string& from, const std::string& to) {
  if (onCopy) onCopy(to);
  if (const auto fault = failingCopies.find(to); fault != failingCopies.end()) return fault->second;
  if (!Exists(from)) return kNotFound;
  if (!FolderExists(FolderOf(to))) return kNoPath;
  files[to] = files[from];
  if (damagingCopies.count(to)) files[to].content += " damaged";
  return std::nullopt;
}

Failure FakeDisk::Delete(const std::string& path) {
  if (files.erase(path) == 0) return kNotFound;
  return std::nullopt;
}

// A file that another program holds cannot be replaced now, only at a restart.
Failure FakeDisk::MoveOver(const std::string& from, const std::string& to) {
  if (!Exists(from)) return kNotFound;
  if (heldByOthers.count(to)) return kInUse;
  files[to] = files[from];
  files.erase(from);
  return std::nullopt;
}

Failure FakeDisk::ReplaceAtRestart(const std::string& from, const std::string& to) {
  atRestart.emplace_back(from, to);
  return std::nullopt;
}

bool FakeDisk::SameFolder(const std::string& a, const std::string& b) {
  return Folded(a) == Folded(b);
}

// A stale ".new" goes when it is a plain file; a folder, a link or a held file there stops the
// placing, and so does anything at the target that cannot be replaced.
std::unique_ptr<HeldFile> FakeDisk::PlaceFile(const std::string& path, std::string_view content) {
  const std::string fresh = path + ".new";
  if (folders.count(fresh) || links.count(fresh) || heldByOthers.count(fresh)) return nullptr;
  files.erase(fresh);
  if (!FolderExists(FolderOf(path)) || folders.count(path) || heldByOthers.count(path)) {
    return nullptr;
  }
  links.erase(path);  // the rename replaces a link itself
  Put(path, std::string(content));
  if (rewrittenAfterRename) Put(path, *rewrittenAfterRename);
  if (files[path].content != content) return nullptr;
  return std::make_unique<FakeHeld>(*this, path);
}

std::unique_ptr<ScriptShell> FakeAutomation::CreateScriptShell() {
  if (failAt == "create") return nullptr;
  return std::make_unique<FakeShell>(*this);
}

}  // namespace ksv::setup
