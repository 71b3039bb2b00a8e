// ReadShortcut.exe LINK: reads a shell link back through IShellLinkW and IPersistFile, as the
// shell does, to show what an installation left behind.
//
// Output lines: "target: PATH" (as written, environment variables not expanded), "folder:
// FOLDER", "description: TEXT", "arguments: TEXT"; "cannot load LINK".
// Exit code: 0 when the link was read, 1 when it could not be loaded, 2 for a bad command line.

#include <windows.h>
// After windows.h, which they build on.
#include <objbase.h>
#include <shlobj.h>

#include <optional>
#include <string>

#include "platform/win32/Utf8.h"
#include "tests/wine/BoxReport.h"
#include "platform/win32/ComOwner.h"
#include "tests/wine/Owners.h"

namespace {

using ksv::win32::ToUtf8;
using ksv::win32::ComOwner;
using ksv::winetest::Print;

// Longer than any path or text that a link holds.
constexpr int kTextSize = 32768;

struct Shortcut {
  std::string target;
  std::string folder;
  std::string description;
  std::string arguments;
};

// What `read` leaves in a buffer, up to its terminating null; nothing when it fails.
template <typename Read>
std::string TextOf(Read read) {
  std::wstring text(kTextSize, L'\0');
  if (FAILED(read(text.data(), kTextSize))) return {};
  if (const size_t end = text.find(L'\0'); end != std::wstring::npos) text.resize(end);
  return ToUtf8(text);
}

std::optional<Shortcut> ReadShortcut(const wchar_t* link) {
  ComOwner<IShellLinkW> shellLink;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              shellLink.PutVoid()))) {
    return std::nullopt;
  }
  ComOwner<IPersistFile> file;
  if (FAILED(shellLink->QueryInterface(IID_IPersistFile, file.PutVoid())) ||
      FAILED(file->Load(link, STGM_READ))) {
    return std::nullopt;
  }
  Shortcut shortcut;
  shortcut.target = TextOf([&](wchar_t* text, int size) {
    return shellLink->GetPath(text, size, nullptr, SLGP_RAWPATH);
  });
  shortcut.folder =
      TextOf([&](wchar_t* text, int size) { return shellLink->GetWorkingDirectory(text, size); });
  shortcut.description =
      TextOf([&](wchar_t* text, int size) { return shellLink->GetDescription(text, size); });
  shortcut.arguments =
      TextOf([&](wchar_t* text, int size) { return shellLink->GetArguments(text, size); });
  return shortcut;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    Print("usage: ReadShortcut LINK");
    return 2;
  }
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  const std::optional<Shortcut> shortcut = ReadShortcut(argv[1]);
  CoUninitialize();
  if (!shortcut) {
    Print("cannot load " + ToUtf8(argv[1]));
    return 1;
  }
  Print("target: " + shortcut->target);
  Print("folder: " + shortcut->folder);
  Print("description: " + shortcut->description);
  Print("arguments: " + shortcut->arguments);
  return 0;
}
