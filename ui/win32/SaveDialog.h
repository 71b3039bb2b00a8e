#pragma once
// The system's Save As dialog for one type of file, and the folder it opens in first.

#include <windows.h>

#include <optional>
#include <string>

#include "ui/Host.h"

namespace ksv::ui::win32 {

// The chosen path in UTF-8, or nullopt when the user cancelled (or the dialog failed, which the
// user sees as the same: nothing saved, nothing said).
std::optional<std::string> RunSaveDialog(HWND owner, const SaveFileRequest& request);

// The user's Documents folder in UTF-8, or nullopt when the shell cannot name it.
std::optional<std::string> UserDocumentsFolder();

}  // namespace ksv::ui::win32
