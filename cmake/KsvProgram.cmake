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
