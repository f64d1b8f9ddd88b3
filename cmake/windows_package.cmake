# The Windows package: a zip with both programs, the README for Windows users and the example rooms
# (target package), and an installer for the current user made with NSIS (target installer).
# Statically linked, the programs need nothing beside them.
set(QUILLET_PACKAGE_NAME Quillet-${PROJECT_VERSION}-windows-x64)
set(QUILLET_PACKAGE_ZIP ${CMAKE_BINARY_DIR}/${QUILLET_PACKAGE_NAME}.zip)
set(QUILLET_INSTALLER ${CMAKE_BINARY_DIR}/Quillet-${PROJECT_VERSION}-setup.exe)
set(package_root ${CMAKE_BINARY_DIR}/package)
set(staging ${package_root}/${QUILLET_PACKAGE_NAME})
set(readme ${PROJECT_SOURCE_DIR}/data/windows/README.txt)
# The example rooms README.txt names, in an examples folder beside the programs.
file(GLOB example_rooms CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*.room.toml)

set(package_programs quillet quillet-gen)
set(program_files)
foreach(program IN LISTS package_programs)
  list(APPEND program_files $<TARGET_FILE:${program}>)
endforeach()

add_custom_command(
  OUTPUT ${QUILLET_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${staging}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}
  COMMAND ${CMAKE_COMMAND} -E copy ${program_files} ${staging}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${staging}/examples
  COMMAND ${CMAKE_COMMAND} -E copy ${example_rooms} ${staging}/examples
  COMMAND ${CMAKE_COMMAND} -DIN=${readme} -DOUT=${staging}/README.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/crlf_text.cmake
  COMMAND ${CMAKE_COMMAND} -E rm -f ${QUILLET_PACKAGE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E chdir ${package_root} ${CMAKE_COMMAND} -E tar cf
          ${QUILLET_PACKAGE_ZIP} --format=zip ${QUILLET_PACKAGE_NAME}
  DEPENDS ${package_programs} ${readme} ${example_rooms} ${PROJECT_SOURCE_DIR}/cmake/crlf_text.cmake
  COMMENT "Packing ${QUILLET_PACKAGE_NAME}.zip"
  VERBATIM)
add_custom_target(package DEPENDS ${QUILLET_PACKAGE_ZIP})

find_program(QUILLET_MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH
             DOC "NSIS's compiler, for the Windows installer (Debian package nsis)")
if(QUILLET_MAKENSIS)
  set(script ${PROJECT_SOURCE_DIR}/data/windows/quillet.nsi)
  add_custom_command(
    OUTPUT ${QUILLET_INSTALLER}
    COMMAND ${QUILLET_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGING=${staging}
            -DOUTFILE=${QUILLET_INSTALLER} ${script}
    DEPENDS ${QUILLET_PACKAGE_ZIP} ${script}
    COMMENT "Making the installer Quillet-${PROJECT_VERSION}-setup.exe"
    VERBATIM)
  add_custom_target(installer DEPENDS ${QUILLET_INSTALLER})
endif()
