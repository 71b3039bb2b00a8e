// The Win32 services against the system they run on (Wine here).

#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>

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
  const ReadResult read = Win32Files().ReadAnsiText(win32::ToUtf8(path.wstring()));
  std::filesystem::remove(path);
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.content, Windows1252ToUtf8(all));
}

TEST(Win32Version, MajorMinorAndRevisionOfTheFileVersion) {
  // tests/TestVersion.rc: FILEVERSION 4,5,6,7.
  EXPECT_EQ(Win32Version().VersionText(), "4.5.6");
}

}  // namespace
}  // namespace ksv::platform
