#include "ui/win32/SaveDialog.h"

#include <commdlg.h>
// After windows.h, which they build on.
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {

std::optional<std::string> RunSaveDialog(HWND owner, const SaveFileRequest& request) {
  using ksv::win32::ToUtf16;
  // "CSV files (*.csv)", "*.csv", then all files, each ended by a NUL and the list by another.
  const std::wstring pattern = L"*." + ToUtf16(request.extension);
  std::wstring filter = ToUtf16(request.typeName) + L" (" + pattern + L")";
  filter += L'\0' + pattern + L'\0' + L"All files (*.*)" + L'\0' + L"*.*" + L'\0';
  const std::wstring extension = ToUtf16(request.extension);

  // Long paths fit; the dialog reports a longer choice as a failure, which cancels. A folder
  // goes in front of the name, not into lpstrInitialDir: the system may replace an initial
  // folder by one it remembers, but opens a path given in the file name where it points.
  std::wstring path(32768, L'\0');
  std::wstring name = ToUtf16(request.defaultName);
  if (std::wstring folder = ToUtf16(request.initialFolder); !folder.empty()) {
    if (folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    name = folder + name;
  }
  name.copy(path.data(), path.size() - 1);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = path.data();
  dialog.nMaxFile = static_cast<DWORD>(path.size());
  dialog.lpstrDefExt = extension.c_str();
  dialog.Flags =
      OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER;
  if (!GetSaveFileNameW(&dialog)) return std::nullopt;
  path.resize(wcslen(path.c_str()));
  return ksv::win32::ToUtf8(path);
}

std::optional<std::string> UserDocumentsFolder() {
  PWSTR path = nullptr;
  const HRESULT result = SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path);
  std::optional<std::string> folder;
  if (SUCCEEDED(result) && path && *path) folder = ksv::win32::ToUtf8(path);
  CoTaskMemFree(path);  // owed even when the call failed
  return folder;
}

}  // namespace ksv::ui::win32
