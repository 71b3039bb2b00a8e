# GoogleTest for the tests that run on Windows (under Wine here), built from the source that
# Debian's googletest package puts in /usr/src/googletest. ksv_win32_test(TARGET SOURCES...)
# makes a test program and registers it with CTest, which runs it through the emulator that
# the tool chain names (wine): the caller provides DISPLAY and WINEPREFIX.
set(KSV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows tree")

if(NOT TARGET GTest::gtest_main AND EXISTS ${KSV_GOOGLETEST_SOURCE}/CMakeLists.txt)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${KSV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

function(ksv_win32_test target)
  if(NOT TARGET GTest::gtest_main)
    message(STATUS "${target} left out: no GoogleTest sources in ${KSV_GOOGLETEST_SOURCE}")
    return()
  endif()
  add_executable(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest_main)
  add_test(NAME ${target} COMMAND ${target})
endfunction()
