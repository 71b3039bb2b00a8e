#pragma once
// Folders where a program with administrator rights can work on files that nobody else can
// write, link or swap.

#include <string>

namespace ksv::win32 {

// The Windows folder's own Temp, with "\": only administrators can make folders there that
// nobody else can write. Empty when Windows does not report its folder.
std::wstring WindowsTempFolder();

// A new folder in WindowsTempFolder(), named `prefix` and 128 random bits, so that nobody can
// make it beforehand, with an access list that lets in administrators and the system alone; a
// folder that already exists under that name is never used. With its "\", or empty when it
// could not be made as it must be.
std::wstring MakePrivateFolder(const std::wstring& prefix);

}  // namespace ksv::win32
