# ksv_program_manifest(TARGET NAME DESCRIPTION LEVEL RC...): writes the manifest that every
# program embeds (common controls 6, per-monitor DPI awareness, execution level LEVEL) as
# NAME.manifest beside the target's build files, where its resource scripts RC name it as
# `1 24 "NAME.manifest"`.
function(ksv_program_manifest target name description level)
  set(KSV_MANIFEST_NAME ${name})
  set(KSV_MANIFEST_DESCRIPTION ${description})
  set(KSV_MANIFEST_LEVEL ${level})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/App.manifest.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest @ONLY)
  # windres finds the files that a script names through the include path.
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  set_property(SOURCE ${ARGN} APPEND PROPERTY OBJECT_DEPENDS
               ${CMAKE_CURRENT_BINARY_DIR}/${name}.manifest)
endfunction()

# ksv_program(TARGET DESCRIPTION LEVEL SOURCE...): a Windows GUI program of the project with its
# drawn icon, its resource script (version, icon, manifest) configured from Program.rc.in, the
# manifest of ksv_program_manifest, its load configuration (apps/LoadConfig.cpp), and wWinMain
# as its entry point.
function(ksv_program target description level)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/KSV.ico)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make-icon.py ${icon}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/make-icon.py
    COMMENT "Drawing the icon of ${target}")

  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set(KSV_PROGRAM_NAME ${target})
  set(KSV_PROGRAM_DESCRIPTION ${description})
  # The maker as platform/Maker.h names it to the about box and the uninstall entry.
  set(KSV_MAKER_NAME Kestrova)
  set(KSV_COPYRIGHT_YEAR 2026)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/Program.rc.in ${rc} @ONLY)

  add_executable(${target} WIN32 ${ARGN} ${PROJECT_SOURCE_DIR}/apps/LoadConfig.cpp ${rc} ${icon})
  # GNU ld makes no load configuration entry of the symbol _load_config_used: it is set after
  # the link, so that Windows resolves the program's imports from the system folder alone.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/set-load-config
            $<TARGET_FILE:${target}> ${CMAKE_NM}
    VERBATIM)
  ksv_program_manifest(${target} ${target} "${description}" ${level} ${rc})
  set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${icon})
  # wWinMain: the entry point that receives the command line as UTF-16.
  target_compile_options(${target} PRIVATE -municode)
  target_link_options(${target} PRIVATE -municode)
endfunction()
