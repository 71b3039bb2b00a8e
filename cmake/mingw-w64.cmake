# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the POSIX threading variant).
#   cmake -S . -B build/win32 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KSV_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KSV_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KSV_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KSV_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KSV_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# libgcc, libstdc++ and winpthread linked in: the programs ship without run-time DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs built here run under Wine.
find_program(KSV_WINE wine)
if(KSV_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KSV_WINE})
endif()
