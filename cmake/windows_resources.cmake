# The resources every Windows program carries: the program icon (icon 120, the one Explorer and the
# task bar show), a version resource and a manifest (Common Controls 6, DPI awareness). Their
# templates are in data/windows.

# The icon file is drawn from our own icon data by a small host program, built with the host's
# compiler while the Windows programs are cross-built.
find_program(QUILLET_HOST_CXX NAMES c++ g++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH
             DOC "the host's C++ compiler, for the program that writes the icon file")
set(resources_source ${PROJECT_SOURCE_DIR}/src/resources)
set(icon_sources ${PROJECT_SOURCE_DIR}/tools/write_icon_file/write_icon_file.cpp
                 ${resources_source}/icon_file.cpp
                 ${resources_source}/program_icon.cpp)
set(icon_tool ${CMAKE_BINARY_DIR}/host-tools/write_icon_file)
# The icon data's headers, found as the Windows programs find them.
set(icon_includes $<TARGET_PROPERTY:quillet_resources,INTERFACE_INCLUDE_DIRECTORIES>)
set(QUILLET_ICON_FILE ${CMAKE_BINARY_DIR}/resources/quillet.ico)
add_custom_command(OUTPUT ${QUILLET_ICON_FILE}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/host-tools
                           ${CMAKE_BINARY_DIR}/resources
                   COMMAND ${QUILLET_HOST_CXX} -std=c++20 -O1
                           "-I$<JOIN:${icon_includes},;-I>"
                           ${icon_sources} -o ${icon_tool}
                   COMMAND ${icon_tool} ${QUILLET_ICON_FILE}
                   DEPENDS ${icon_sources} ${resources_source}/icon_file.h
                           ${resources_source}/program_icon.h
                   COMMENT "Writing the program icon file for the Windows resources"
                   COMMAND_EXPAND_LISTS)
# Named for the program's folder, tools/write_icon_file, whose rules it keeps.
add_custom_target(quillet_write_icon_file DEPENDS ${QUILLET_ICON_FILE})

set(QUILLET_RESOURCE_TEMPLATE_DIR ${PROJECT_SOURCE_DIR}/data/windows)

# quillet_add_windows_resources(<target> <description>): the icon, the version resource naming
# the program by its description, and the manifest, compiled into the target.
function(quillet_add_windows_resources target description)
  set(QUILLET_PROGRAM_NAME ${target})
  set(QUILLET_PROGRAM_FILE ${target}.exe)
  set(QUILLET_PROGRAM_DESCRIPTION ${description})
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(QUILLET_MANIFEST_FILE ${generated}/program.manifest)
  configure_file(${QUILLET_RESOURCE_TEMPLATE_DIR}/program.manifest.in ${QUILLET_MANIFEST_FILE}
                 @ONLY)
  configure_file(${QUILLET_RESOURCE_TEMPLATE_DIR}/program.rc.in ${generated}/program.rc @ONLY)
  target_sources(${target} PRIVATE ${generated}/program.rc)
  set_source_files_properties(${generated}/program.rc PROPERTIES OBJECT_DEPENDS
                              "${QUILLET_ICON_FILE};${QUILLET_MANIFEST_FILE}")
  add_dependencies(${target} quillet_write_icon_file)
endfunction()
