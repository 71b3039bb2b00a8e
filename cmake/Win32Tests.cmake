# GoogleTest for the tests that run on Windows (under Wine here), built from the source that
# Debian's googletest package puts in /usr/src/googletest. ksv_win32_test(TARGET SOURCES...)
# makes a test program and registers each of its cases with CTest, which runs them through the
# emulator that the tool chain names (wine): the caller provides DISPLAY and WINEPREFIX.
include(GoogleTest)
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
  # Each case is a CTest test of its own name, listed through wine when CTest first runs after
  # a build (a build may have no display), so that `ctest -R NAME` runs one case.
  # Each case runs as a process of its own, through cmake/wine-case rather than wine itself.
  set_target_properties(${target} PROPERTIES
                        CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-case)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
