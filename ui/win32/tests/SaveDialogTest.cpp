// The system's Save As dialog, run as the host runs it, read while it is open: the folder it
// shows, then cancelled.

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commdlg.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/win32/Utf8.h"
#include "ui/Form.h"
#include "ui/win32/SaveDialog.h"

namespace ksv::ui::win32::test {
namespace {

// What the dialog showed; set from a timer of this thread, which the dialog's loop runs.
std::wstring shownFolder;
bool dialogSeen = false;

BOOL CALLBACK ReadIfDialog(HWND window, LPARAM) noexcept {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (std::wstring(name) != L"#32770" || !IsWindowVisible(window)) return TRUE;
  wchar_t folder[MAX_PATH * 4] = {};
  if (SendMessageW(window, CDM_GETFOLDERPATH, MAX_PATH * 4, reinterpret_cast<LPARAM>(folder)) <= 0) {
    return TRUE;  // not the file dialog, or not ready yet
  }
  shownFolder = folder;
  dialogSeen = true;
  PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDCANCEL)));
  return FALSE;
}

void CALLBACK LookForDialog(HWND, UINT, UINT_PTR, DWORD) noexcept {
  if (!dialogSeen) EnumThreadWindows(GetCurrentThreadId(), ReadIfDialog, 0);
}

// The folder the dialog opened in for this request.
std::wstring FolderShownFor(const SaveFileRequest& request) {
  shownFolder.clear();
  dialogSeen = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, 100, LookForDialog);
  const std::optional<std::string> chosen = RunSaveDialog(nullptr, request);
  KillTimer(nullptr, timer);
  EXPECT_FALSE(chosen.has_value());
  EXPECT_TRUE(dialogSeen);
  return shownFolder;
}

bool SameFolder(const std::wstring& a, const std::wstring& b) {
  std::error_code error;
  return std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error);
}

TEST(SaveDialogTest, ItOpensInTheFolderItIsGiven) {
  const std::optional<std::string> documents = UserDocumentsFolder();
  ASSERT_TRUE(documents.has_value());
  std::filesystem::create_directories(std::filesystem::path(ksv::win32::ToUtf16(*documents)));
  const std::wstring inDocuments =
      FolderShownFor({"Kestrova history.csv", "CSV files", "csv", *documents});
  EXPECT_TRUE(SameFolder(inDocuments, ksv::win32::ToUtf16(*documents)))
      << ksv::win32::ToUtf8(inDocuments);

  const std::filesystem::path elsewhere =
      std::filesystem::temp_directory_path() /
      ("ksv-save-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(elsewhere);
  const std::wstring inElsewhere = FolderShownFor(
      {"Kestrova history.csv", "CSV files", "csv", ksv::win32::ToUtf8(elsewhere.wstring())});
  EXPECT_TRUE(SameFolder(inElsewhere, elsewhere.wstring())) << ksv::win32::ToUtf8(inElsewhere);
  std::filesystem::remove_all(elsewhere);
}

}  // namespace
}  // namespace ksv::ui::win32::test
