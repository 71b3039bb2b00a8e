// MakeShortcut.exe LINK TARGET FOLDER DESCRIPTION: writes a real shell link, as an
// installation leaves on the desktop, through IShellLinkW and IPersistFile.

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <shlobj.h>

#include <cstdio>

#include "platform/win32/ComOwner.h"

namespace {

using ksv::win32::ComOwner;
bool MakeShortcut(const wchar_t* link, const wchar_t* target, const wchar_t* folder,
                  const wchar_t* description) {
  ComOwner<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              shellLink.PutVoid()))) {
    return false;
  }
  if (FAILED(shellLink->SetPath(target)) || FAILED(shellLink->SetWorkingDirectory(folder)) ||
      FAILED(shellLink->SetDescription(description))) {
    return false;
  }
  ComOwner<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid()))) return false;
  return SUCCEEDED(file->Save(link, TRUE));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 5) {
    std::fputs("usage: MakeShortcut LINK TARGET FOLDER DESCRIPTION\n", stderr);
    return 2;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const bool made = MakeShortcut(argv[1], argv[2], argv[3], argv[4]);
  CoUninitialize();
  if (!made) std::fputs("MakeShortcut: the link was not saved\n", stderr);
  return made ? 0 : 1;
}
