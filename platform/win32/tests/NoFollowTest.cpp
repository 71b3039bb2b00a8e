// The no-follow file steps against the system they run on. Under Wine, CreateHardLinkW makes a
// second name on the host; CreateSymbolicLinkW makes no link there at all (it answers TRUE and
// does nothing), so symbolic links are planted from the host by the installer's and the
// uninstaller's tests instead (tests/wine), and only second names and folders are here.

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win32/NoFollow.h"

namespace ksv::win32 {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream read;
  read << file.rdbuf();
  return read.str();
}

// The count of names, as the system gives it (the C library's own is always 1 here).
DWORD Links(const fs::path& path) {
  const FileHandle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  return file && GetFileInformationByHandle(file.Get(), &information) ? information.nNumberOfLinks
                                                                      : 0;
}

void Write(const fs::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

class NoFollowTest : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(base_);
    fs::create_directories(base_ / "elsewhere");
    Write(victim_, "the victim's own\r\n");
  }
  void TearDown() override { fs::remove_all(base_); }

  std::wstring At(const char* name) const { return (base_ / name).wstring(); }

  // What may stand at a name: nothing, a file of its own, a folder, a second name of the victim.
  enum class Kind { kNothing, kOwn, kFolder, kHard };
  void Plant(const std::wstring& path, Kind kind) const {
    switch (kind) {
      case Kind::kNothing:
        break;
      case Kind::kOwn:
        Write(path, "stale\r\n");
        break;
      case Kind::kFolder:
        fs::create_directory(path);
        break;
      case Kind::kHard:
        ASSERT_TRUE(CreateHardLinkW(path.c_str(), victim_.c_str(), nullptr));
        break;
    }
  }
  void ExpectVictimUntouched() const {
    EXPECT_EQ(Content(victim_), "the victim's own\r\n");
    EXPECT_EQ(Links(victim_), kind_ == Kind::kHard ? 2u : 1u);
  }

  const fs::path base_ = fs::temp_directory_path() / "ksv-no-follow";
  const fs::path victim_ = base_ / "elsewhere" / "Theirs.txt";
  Kind kind_ = Kind::kNothing;
};

TEST_F(NoFollowTest, DeletesAFileOfItsOwnAndLeavesEverythingElse) {
  const std::pair<Kind, DWORD> cases[] = {
      {Kind::kNothing, ERROR_FILE_NOT_FOUND},
      {Kind::kOwn, ERROR_SUCCESS},
      {Kind::kFolder, kFolderInTheWay},
      {Kind::kHard, kNotOwnFile},
  };
  for (const auto& [kind, expected] : cases) {
    SetUp();
    kind_ = kind;
    const std::wstring name = At("Kestrova.lnk");
    Plant(name, kind);
    EXPECT_EQ(DeleteOwnFile(name), expected) << static_cast<int>(kind);
    EXPECT_EQ(fs::symlink_status(name).type() == fs::file_type::not_found,
              kind == Kind::kNothing || kind == Kind::kOwn)
        << static_cast<int>(kind);
    ExpectVictimUntouched();
  }
}

TEST_F(NoFollowTest, DeletesAReadOnlyFileOfItsOwn) {
  const std::wstring name = At("KSV.txt");
  Write(name, "installed\r\n");
  ASSERT_TRUE(SetFileAttributesW(name.c_str(), FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(DeleteOwnFile(name), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_FALSE(fs::exists(name));
}

// A link as the source is never read, and one at the target never written through.
TEST_F(NoFollowTest, CopiesOnlyFromAndIntoFilesOfTheirOwn) {
  struct Case {
    Kind from, to;
    DWORD error;
    bool atSource;
  };
  const Case cases[] = {
      {Kind::kOwn, Kind::kNothing, ERROR_SUCCESS, false},
      {Kind::kOwn, Kind::kOwn, ERROR_SUCCESS, false},
      {Kind::kHard, Kind::kNothing, kNotOwnFile, true},
      {Kind::kFolder, Kind::kNothing, kFolderInTheWay, true},
      {Kind::kNothing, Kind::kNothing, ERROR_FILE_NOT_FOUND, true},
      {Kind::kOwn, Kind::kHard, kNotOwnFile, false},
      {Kind::kOwn, Kind::kFolder, kFolderInTheWay, false},
  };
  for (const Case& c : cases) {
    SetUp();
    kind_ = c.from == Kind::kHard || c.to == Kind::kHard ? Kind::kHard : Kind::kNothing;
    const std::wstring from = At("KSV.txt");
    const std::wstring to = At("Installed.txt");
    if (c.from == Kind::kOwn) {
      Write(from, std::string(200000, 'k'));  // more than one piece of the copy
    } else {
      Plant(from, c.from);
    }
    Plant(to, c.to);
    const Copied copied = CopyOwnFile(from, to);
    const std::string which =
        std::to_string(static_cast<int>(c.from)) + "->" + std::to_string(static_cast<int>(c.to));
    EXPECT_EQ(copied.error, c.error) << which;
    if (c.error != ERROR_SUCCESS) {
      EXPECT_EQ(copied.atSource, c.atSource) << which;
    }
    if (c.error == ERROR_SUCCESS) {
      EXPECT_EQ(Content(to), Content(from)) << which;
      EXPECT_EQ(fs::last_write_time(to), fs::last_write_time(from)) << which;
    }
    ExpectVictimUntouched();
  }
}

// A new file takes the name: a stale one of its own beside it goes first, anything else there
// stops it; whatever lies at the name itself is replaced as a name, never written through.
TEST_F(NoFollowTest, PutsANewFileInPlaceOfTheNameItself) {
  struct Case {
    Kind atNew, atName;
    DWORD error;
  };
  const Case cases[] = {
      {Kind::kNothing, Kind::kNothing, ERROR_SUCCESS},  {Kind::kOwn, Kind::kOwn, ERROR_SUCCESS},
      {Kind::kNothing, Kind::kHard, ERROR_SUCCESS},     {Kind::kHard, Kind::kNothing, kNotOwnFile},
      {Kind::kFolder, Kind::kNothing, kFolderInTheWay},
  };
  for (const Case& c : cases) {
    SetUp();
    kind_ = c.atNew == Kind::kHard ? Kind::kHard : Kind::kNothing;
    const std::wstring name = At("KillSU.bat");
    Plant(name + L".new", c.atNew);
    Plant(name, c.atName);
    const std::string which = std::to_string(static_cast<int>(c.atNew)) + "," +
                              std::to_string(static_cast<int>(c.atName));
    EXPECT_EQ(PutNewFile(name, "ours\r\n"), c.error) << which;
    if (c.error == ERROR_SUCCESS) {
      EXPECT_EQ(Content(name), "ours\r\n") << which;
      EXPECT_EQ(fs::symlink_status(name).type(), fs::file_type::regular) << which;
      EXPECT_FALSE(fs::exists(fs::symlink_status(name + L".new"))) << which;
    }
    ExpectVictimUntouched();
  }
}

TEST_F(NoFollowTest, ReadsOnlyAFileOfItsOwn) {
  const std::wstring own = At("own.lnk");
  Write(own, "shortcut bytes");
  std::string content;
  EXPECT_EQ(ReadOwnFile(own, content), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_EQ(content, "shortcut bytes");
  const std::wstring link = At("link.lnk");
  kind_ = Kind::kHard;
  Plant(link, Kind::kHard);
  content = "untouched";
  EXPECT_EQ(ReadOwnFile(link, content), kNotOwnFile);
  EXPECT_EQ(content, "untouched");
  ExpectVictimUntouched();
}

// A folder goes through its handle only when empty; a file is no folder, nor a folder a file.
TEST_F(NoFollowTest, AFolderIsCheckedAndDeletedThroughItsHandle) {
  const std::wstring empty = At("Empty");
  const std::wstring full = At("Full");
  fs::create_directory(empty);
  fs::create_directory(full);
  Write(fs::path(full) / "KSV.INI", "x");
  constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  for (const std::wstring& path : {empty, full}) {
    const Opened folder = OpenNoFollow(path, DELETE, kShareAll);
    ASSERT_TRUE(folder.file);
    EXPECT_EQ(CheckOwnFolder(folder.file.Get(), path), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(DeleteThrough(folder.file.Get()),
              path == empty ? static_cast<DWORD>(ERROR_SUCCESS) : ERROR_DIR_NOT_EMPTY);
  }
  EXPECT_FALSE(fs::exists(empty));
  EXPECT_TRUE(fs::exists(fs::path(full) / "KSV.INI"));
  const Opened file = OpenNoFollow(victim_.wstring(), 0, kShareAll);
  ASSERT_TRUE(file.file);
  EXPECT_EQ(CheckOwnFolder(file.file.Get(), victim_.wstring()),
            static_cast<DWORD>(ERROR_DIRECTORY));
  const Opened folder = OpenNoFollow(full, 0, kShareAll);
  ASSERT_TRUE(folder.file);
  EXPECT_EQ(CheckOwnFile(folder.file.Get(), full), kFolderInTheWay);
}

}  // namespace
}  // namespace ksv::win32
