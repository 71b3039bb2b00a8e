// The Win32 services against the system they run on (Wine here).

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "platform/StdFiles.h"
#include "platform/win32/Utf8.h"
#include "platform/win32/Win32Services.h"

namespace ksv::platform {
namespace {

TEST(Utf8, RoundTripsBeyondAscii) {
  const std::string text =
      "Gr\xC3\xBC\xC3\x9F"
      "e \xE2\x82\xAC 5";  // Grüße € 5
  const std::wstring wide = win32::ToUtf16(text);
  EXPECT_EQ(wide, L"Gr\u00FC\u00DFe \u20AC 5");
  EXPECT_EQ(win32::ToUtf8(wide), text);
  EXPECT_EQ(win32::ToUtf8(L""), "");
}

TEST(Win32Folders, ProgramFolderHoldsTheProgram) {
  Win32Folders folders;
  const std::string folder = folders.ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  EXPECT_EQ(win32::ToUtf8(path).rfind(folder, 0), 0u);
  const std::string windows = folders.WindowsFolder();
  EXPECT_EQ(windows.back(), '\\');
  EXPECT_NE(GetFileAttributesW(win32::ToUtf16(windows + "system32").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

TEST(Win32Folders, UserDataFolderIsTheUsersRoamingApplicationData) {
  Win32Folders folders;
  const std::string folder = folders.UserDataFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '\\');
  wchar_t appData[MAX_PATH] = {};
  ASSERT_NE(GetEnvironmentVariableW(L"APPDATA", appData, MAX_PATH), 0u);
  EXPECT_EQ(folder, win32::ToUtf8(appData) + "\\");
}

// A folder is made once and is no error when it is there already; a file in its place is.
TEST(Win32Files, MakeFolderMakesOneAndTakesOneThatIsThere) {
  const std::filesystem::path base = std::filesystem::temp_directory_path() / "ksv-make-folder";
  std::filesystem::remove_all(base);
  std::filesystem::create_directory(base);
  Win32Files files;
  const std::string folder = win32::ToUtf8((base / "Kestrova").wstring());
  EXPECT_EQ(files.MakeFolder(folder), std::nullopt);
  EXPECT_TRUE(std::filesystem::is_directory(base / "Kestrova"));
  EXPECT_EQ(files.MakeFolder(folder), std::nullopt);
  std::ofstream(base / "AFile") << "in the way";
  EXPECT_NE(files.MakeFolder(win32::ToUtf8((base / "AFile").wstring())), std::nullopt);
  EXPECT_NE(files.MakeFolder(win32::ToUtf8((base / "No" / "Parent").wstring())), std::nullopt);
  std::filesystem::remove_all(base);
}

TEST(Win32Clock, TodayIsTheLocalDate) {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  const CivilDate today = Win32Clock().Today();
  EXPECT_EQ(today.year, now.wYear);
  EXPECT_EQ(today.month, now.wMonth);
}

TEST(Win32Regional, ReadsAWholeLocale) {
  const Locale locale = Win32Regional().UserLocale();
  EXPECT_FALSE(locale.number.decimalPoint.empty());
  for (const std::string& name : locale.date.monthNames) EXPECT_FALSE(name.empty());
  EXPECT_GE(locale.date.twoDigitYearMax, 99);
  wchar_t january[80] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SMONTHNAME1, january, 80);
  EXPECT_EQ(locale.date.monthNames[0], win32::ToUtf8(january));
}

// The headless double decodes every byte of the ANSI code page as Windows does.
TEST(Win32Files, AnsiTextDecodesAsTheHeadlessDouble) {
  if (GetACP() != 1252) GTEST_SKIP() << "the ANSI code page here is " << GetACP();
  std::string all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "ksv-ansi.txt";
  std::ofstream(path, std::ios::binary) << all;
  const ReadResult read = Win32Files().ReadAnsiText(win32::ToUtf8(path.wstring()), 256);
  std::filesystem::remove(path);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.content, Windows1252ToUtf8(all));
}

class Win32FilesFolder : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(base_);
    std::filesystem::create_directory(base_);
  }
  void TearDown() override { std::filesystem::remove_all(base_); }

  std::string Path(const wchar_t* name) const { return win32::ToUtf8((base_ / name).wstring()); }
  static std::string Content(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  Failure Replace(const wchar_t* name, std::string_view content) {
    std::string error;
    std::unique_ptr<FileWriter> writer = files_.BeginReplace(Path(name), error);
    if (!writer) return error;
    if (Failure failure = writer->Write(content)) return failure;
    return writer->Commit();
  }

  const std::filesystem::path base_ = std::filesystem::temp_directory_path() / "ksv-files";
  Win32Files files_;
};

// The size is asked of the open file before anything is read: a sparse 12 GB file is refused at
// once, and a file at the limit is read whole.
TEST_F(Win32FilesFolder, AReadTakesUpToItsLimitAndNoMore) {
  const std::filesystem::path file = base_ / "KSV.INI";
  std::ofstream(file, std::ios::binary) << "12345";
  EXPECT_EQ(files_.ReadAll(Path(L"KSV.INI"), 5).content, "12345");
  const ReadResult over = files_.ReadAll(Path(L"KSV.INI"), 4);
  EXPECT_FALSE(over.ok);
  EXPECT_TRUE(over.tooLarge);
  std::filesystem::resize_file(file, std::uintmax_t{12} << 30);
  EXPECT_TRUE(files_.ReadAll(Path(L"KSV.INI"), kSettingsReadLimit).tooLarge);
  EXPECT_TRUE(files_.ReadAnsiText(Path(L"KSV.INI"), kGuideReadLimit).tooLarge);
  EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{12} << 30);
  const ReadResult missing = files_.ReadAll(Path(L"none"), 5);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.tooLarge);
}

// A temporary file that an earlier run left, a plain file of its own, goes; the replace goes on.
TEST_F(Win32FilesFolder, ALeftOverTemporaryFileIsReplaced) {
  std::ofstream(base_ / "KSV.INI") << "old";
  std::ofstream(base_ / "KSV.INI.new") << "left over";
  EXPECT_EQ(Replace(L"KSV.INI", "new"), std::nullopt);
  EXPECT_EQ(Content(base_ / "KSV.INI"), "new");
  EXPECT_FALSE(std::filesystem::exists(base_ / "KSV.INI.new"));
}

// A second name of another file, or a folder, at the temporary name fails the replace, named,
// and everything stays as it was. (Links, which a Windows program cannot make here, are planted
// with ln -s by tests/wine/files-test.)
TEST_F(Win32FilesFolder, AHardLinkOrAFolderAtTheTemporaryNameFailsTheReplace) {
  const std::filesystem::path victim = base_ / "victim.txt";
  const std::filesystem::path temporary = base_ / "KSV.INI.new";
  for (const bool folder : {false, true}) {
    std::ofstream(victim) << "precious";
    std::ofstream(base_ / "KSV.INI") << "old";
    if (folder) {
      ASSERT_TRUE(CreateDirectoryW(temporary.c_str(), nullptr));
    } else {
      ASSERT_TRUE(CreateHardLinkW(temporary.c_str(), victim.c_str(), nullptr));
    }
    EXPECT_EQ(Replace(L"KSV.INI", "new"),
              Path(L"KSV.INI.new") +
                  " is not a file of our own (a link, a folder or a file with a "
                  "second name); it was left as it is.")
        << folder;
    EXPECT_EQ(Content(victim), "precious") << folder;
    EXPECT_EQ(Content(base_ / "KSV.INI"), "old") << folder;
    EXPECT_TRUE(std::filesystem::exists(temporary)) << folder;
    std::filesystem::remove(temporary);
  }
}

// A writer dropped before its commit takes its temporary file away and leaves the old file.
TEST_F(Win32FilesFolder, AWriterDroppedBeforeItsCommitLeavesTheOldFile) {
  std::ofstream(base_ / "KSV.INI") << "old";
  {
    std::string error;
    std::unique_ptr<FileWriter> writer = files_.BeginReplace(Path(L"KSV.INI"), error);
    ASSERT_TRUE(writer) << error;
    EXPECT_EQ(writer->Write("half"), std::nullopt);
  }
  EXPECT_EQ(Content(base_ / "KSV.INI"), "old");
  EXPECT_FALSE(std::filesystem::exists(base_ / "KSV.INI.new"));
}

TEST(Win32Version, MajorMinorAndRevisionOfTheFileVersion) {
  // tests/TestVersion.rc: FILEVERSION 4,5,6,7.
  EXPECT_EQ(Win32Version().VersionText(), "4.5.6");
}

}  // namespace
}  // namespace ksv::platform
