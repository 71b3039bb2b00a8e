# The shipped folder, build/win32/dist: exactly what a user unzips and installs from (the
# installer, the three programs' files and the uninstaller), the programs stripped of their
# symbols; and beside it the zip of that folder, named with the version.
set(KSV_DIST ${CMAKE_BINARY_DIR}/dist)
set(KSV_DIST_ZIP ${CMAKE_BINARY_DIR}/Kestrova-${PROJECT_VERSION}.zip)
set(KSV_DIST_FILES setupKSV.exe KSV.exe KSV.txt Pointer.html Remove.exe)

set(strip_commands)
set(shipped)
foreach(program setupKSV KSV Remove)
  list(APPEND strip_commands COMMAND ${CMAKE_STRIP} --strip-all -o ${KSV_DIST}/${program}.exe
       $<TARGET_FILE:${program}>)
  list(APPEND shipped ${KSV_DIST}/${program}.exe)
endforeach()
foreach(page KSV.txt Pointer.html)
  list(APPEND shipped ${KSV_DIST}/${page})
endforeach()

# Nothing ships that would load a library from a folder a user can write: each program imports
# at its start only the system's own libraries, and carries its load configuration.
set(import_check)
if(CMAKE_OBJDUMP)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(import_check COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-imports
      --objdump ${CMAKE_OBJDUMP} $<TARGET_FILE:setupKSV> $<TARGET_FILE:KSV> $<TARGET_FILE:Remove>)
endif()

add_custom_command(
  OUTPUT ${shipped} ${KSV_DIST_ZIP}
  ${import_check}
  # Made anew, so that nothing left from an earlier build ships.
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KSV_DIST}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KSV_DIST}
  ${strip_commands}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/help/KSV.txt
          ${PROJECT_SOURCE_DIR}/help/Pointer.html ${KSV_DIST}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KSV_DIST_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${KSV_DIST} ${CMAKE_COMMAND} -E tar cf ${KSV_DIST_ZIP}
          --format=zip ${KSV_DIST_FILES}
  DEPENDS setupKSV KSV Remove ${PROJECT_SOURCE_DIR}/help/KSV.txt
          ${PROJECT_SOURCE_DIR}/tools/check-imports
          ${PROJECT_SOURCE_DIR}/help/Pointer.html
  COMMENT "Shipping dist/ and Kestrova-${PROJECT_VERSION}.zip")
add_custom_target(dist ALL DEPENDS ${shipped} ${KSV_DIST_ZIP})
