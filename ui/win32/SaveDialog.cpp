#include "ui/win32/SaveDialog.h"

#include <commdlg.h>

#include "platform/win32/Utf8.h"

namespace ksv::ui::win32 {

std::optional<std::string> RunSaveDialog(HWND owner, const SaveFileRequest& request) {
  using ksv::win32::ToUtf16;
  // "CSV files (*.csv)", "*.csv", then all files, each ended by a NUL and the list by another.
  const std::wstring pattern = L"*." + ToUtf16(request.extension);
  std::wstring filter = ToUtf16(request.typeName) + L" (" + pattern + L")";
  filter += L'\0' + pattern + L'\0' + L"All files (*.*)" + L'\0' + L"*.*" + L'\0';
  const std::wstring extension = ToUtf16(request.extension);

  // Long paths fit; the dialog reports a longer choice as a failure, which cancels.
  std::wstring path(32768, L'\0');
  const std::wstring name = ToUtf16(request.defaultName);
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

}  // namespace ksv::ui::win32
