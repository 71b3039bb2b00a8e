// PlantedMarker.dll: the DLL that tests/wine/planted-dll-test plants under the names of the
// libraries that the programs load. Loaded, it leaves a mark: the file
// C:\planted-markers\NAME.txt, holding the path it was loaded from. It imports from kernel32
// alone and exports nothing, so a program that took it fails as soon as it calls into it.

#include <windows.h>

extern "C" BOOL WINAPI PlantedMarkerMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
  const wchar_t* name = path;
  for (DWORD i = 0; i < length; ++i) {
    if (path[i] == L'\\') name = path + i + 1;
  }
  CreateDirectoryW(L"C:\\planted-markers", nullptr);
  wchar_t marker[MAX_PATH + 32] = L"C:\\planted-markers\\";
  lstrcatW(marker, name);
  lstrcatW(marker, L".txt");
  HANDLE file = CreateFileW(marker, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(file, path, length * sizeof(wchar_t), &written, nullptr);
    CloseHandle(file);
  }
  return TRUE;
}
