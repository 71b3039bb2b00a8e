// The load configuration of each program: DependentLoadFlags tells Windows (10, version 1607
// and later) to resolve the program's own imports, and theirs, from the system folder alone,
// even before wWinMain can call SetDefaultDllDirectories. Windows finds the structure through
// the PE header's load configuration entry, which GNU ld leaves empty; tools/set-load-config
// fills it after the link from this symbol's address.

#include <windows.h>

namespace {

constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 SystemFolderOnly() {
  IMAGE_LOAD_CONFIG_DIRECTORY64 config{};
  config.Size = sizeof config;
  // MinGW's header still calls DependentLoadFlags by its old name.
  config.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
  return config;
}

}  // namespace

extern "C" __attribute__((used)) const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used =
    SystemFolderOnly();
