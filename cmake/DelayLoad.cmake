# ksv_delay_loaded(NAME DLL): the library ksv_delayed_NAME, which links against DLL as NAME
# does, except that DLL is loaded at the first call of one of its functions rather than when
# the program starts. Under Wine, loading winspool.drv alone costs a start some 13 ms.
#
# With MinGW, dlltool makes a delay-import library from the list of functions that the
# ordinary import library lib<NAME>.a names; the CRT's libdelayimp.a does the loading. With
# MSVC, the linker's /DELAYLOAD does it all.
function(ksv_delay_loaded name dll)
  set(target ksv_delayed_${name})
  if(TARGET ${target})
    return()
  endif()
  add_library(${target} INTERFACE)
  if(MSVC)
    target_link_libraries(${target} INTERFACE ${name} delayimp)
    target_link_options(${target} INTERFACE /DELAYLOAD:${dll})
    return()
  endif()

  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${name}.a
                  OUTPUT_VARIABLE import OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT CMAKE_DLLTOOL OR NOT CMAKE_NM OR NOT EXISTS "${import}")
    message(STATUS "${dll} loads at the start: no dlltool, nm or lib${name}.a")
    target_link_libraries(${target} INTERFACE ${name})
    return()
  endif()
  set(folder ${CMAKE_BINARY_DIR}/delayed)
  set(def ${folder}/${name}.def)
  set(delayed ${folder}/lib${name}_delayed.a)
  if(NOT EXISTS ${delayed} OR ${import} IS_NEWER_THAN ${delayed})
    # Every function of the import library: one that this list missed would come from the
    # ordinary import library and load DLL at the start again.
    execute_process(COMMAND ${CMAKE_NM} ${import} OUTPUT_VARIABLE symbols
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "I __imp_[A-Za-z0-9_@?$]+" imports "${symbols}")
    list(TRANSFORM imports REPLACE "^I __imp_" "")
    list(REMOVE_DUPLICATES imports)
    list(JOIN imports "\n" exports)
    file(MAKE_DIRECTORY ${folder})
    file(WRITE ${def} "LIBRARY ${dll}\nEXPORTS\n${exports}\n")
    execute_process(COMMAND ${CMAKE_DLLTOOL} --input-def ${def} --dllname ${dll}
                            --output-delaylib ${delayed}
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()
  target_link_libraries(${target} INTERFACE ${delayed} delayimp)
endfunction()
