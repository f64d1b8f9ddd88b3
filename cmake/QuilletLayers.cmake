# The include rule of the layers, checked as part of their build.
#
# The include paths already keep the platform, the behaviour and the programs out of reach of the
# model and the generators; this check also holds what a path cannot: a layer reaching sideways
# or up inside core/ (the model including a generator), the behaviour reaching into a backend
# (platform/qt, platform/win32), a relative climb out of its folder, and system headers of a
# platform or toolkit (<windows.h>, <QString>, <sys/stat.h>). Only the standard library's own
# headers (<vector>, <cstdint>) and the layer's own and lower folders are allowed.

set(QUILLET_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)

# quillet_check_layer_includes(<target> FOLDERS <folder>... ALLOW <prefix>...
#                              [FORBID <prefix>...] [EXCLUDE <file>...])
# Every header and source under the FOLDERS (relative to the current source folder), but the
# EXCLUDE files (relative to it too), may include only "<prefix>..." for one of the ALLOW prefixes
# that no FORBID prefix narrows, and standard library headers. A file that includes anything else
# stops the build of <target> before it compiles.
function(quillet_check_layer_includes target)
  cmake_parse_arguments(ARG "" "" "FOLDERS;ALLOW;FORBID;EXCLUDE" ${ARGN})
  set(files)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM files ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  list(SORT files)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_includes.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} "-DALLOW=${ARG_ALLOW}" "-DFORBID=${ARG_FORBID}" "-DFILES=${files}"
            -DSTAMP=${stamp}
            -DLAYER=${target} -P ${QUILLET_LAYER_CHECK_SCRIPT}
    DEPENDS ${files} ${QUILLET_LAYER_CHECK_SCRIPT}
    COMMENT "Checking the includes of ${target}"
    VERBATIM)
  add_custom_target(${target}_include_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_check)
endfunction()
