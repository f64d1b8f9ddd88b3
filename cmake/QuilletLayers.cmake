# The layers' rules (cmake/layer_rules.cmake), applied to the targets once they are all defined:
#
# - every target gets an include root of its own, ${CMAKE_BINARY_DIR}/include/<target>, holding
#   links to its folder's headers under the folder it publishes them as ("platform/files.h"), and
#   nothing of src/ besides; a target sees its own root and those of the targets it uses;
# - every target links the targets it uses;
# - before a target compiles, its include check reads every file it compiles or may include
#   (.inc and the like too) and stops the build at an include the rules do not allow: a target it
#   does not use, a backend or a system's calls behind the platform's interfaces, a "../" climb,
#   a system header of a platform or toolkit (<windows.h>, <QString>, <sys/stat.h>);
# - configuring fails when a folder under src/ or tools/ is not one target, or a target there has
#   no rules.
#
# A target's CMakeLists.txt makes the target and links only what lies outside the rules (Qt,
# toml++, the system's import libraries); the rules do the rest.

include(${CMAKE_CURRENT_LIST_DIR}/layer_check.cmake)
set(QUILLET_LAYER_RULES ${CMAKE_CURRENT_LIST_DIR}/layer_rules.cmake)
set(QUILLET_LAYER_CHECK_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer_includes.cmake)
set(QUILLET_LAYER_CHECK_MODULE ${CMAKE_CURRENT_LIST_DIR}/layer_check.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUILLET_LAYER_RULES})

quillet_load_layer_rules(${QUILLET_LAYER_RULES})
if(QUILLET_RULE_ERRORS)
  message(FATAL_ERROR "cmake/layer_rules.cmake:${QUILLET_RULE_ERRORS}")
endif()

# The targets defined in <dir> and the folders below it.
function(quillet_targets_below out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    quillet_targets_below(below ${subdir})
    list(APPEND targets ${below})
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

# The include root of <target>: links to its folder's headers under the folder it publishes them
# as. Made afresh at every configure; a header added to the folder configures again.
function(quillet_make_include_root target root)
  set(folder ${PROJECT_SOURCE_DIR}/${QUILLET_RULE_${target}_FOLDER})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  if(NOT DEFINED QUILLET_RULE_${target}_AS)
    return()
  endif()
  file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false ${folder}/*)
  foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME)
    if(NOT name STREQUAL "CMakeLists.txt" AND NOT name MATCHES "${QUILLET_COMPILED_SOURCE_REGEX}")
      file(MAKE_DIRECTORY ${root}/${QUILLET_RULE_${target}_AS})
      file(CREATE_LINK ${file} ${root}/${QUILLET_RULE_${target}_AS}/${name} SYMBOLIC)
    endif()
  endforeach()
endfunction()

# The files <target> compiles, as absolute paths; a compiled source outside its folder (other
# than one the build makes) is refused.
function(quillet_compiled_sources out target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(folder ${PROJECT_SOURCE_DIR}/${QUILLET_RULE_${target}_FOLDER})
  set(absolute "")
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    get_filename_component(source_folder ${source} DIRECTORY)
    string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
    if(in_build EQUAL 0)
      continue()
    endif()
    if(NOT source_folder STREQUAL folder)
      message(FATAL_ERROR "${target} compiles ${source}, which is not in its folder ${folder}")
    endif()
    list(APPEND absolute ${source})
  endforeach()
  set(${out} "${absolute}" PARENT_SCOPE)
endfunction()

function(quillet_apply_layer_rules)
  quillet_folder_faults(faults ${PROJECT_SOURCE_DIR})
  if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Each folder under src/ and tools/ is one target:\n  ${text}")
  endif()

  # Every target of ours has rules, and is made in the folder they give it.
  foreach(top IN ITEMS src tools)
    quillet_targets_below(targets ${PROJECT_SOURCE_DIR}/${top})
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY" OR type STREQUAL "INTERFACE_LIBRARY")
        continue()
      endif()
      if(NOT DEFINED QUILLET_RULE_${target}_FOLDER)
        message(FATAL_ERROR "${target} has no rules in cmake/layer_rules.cmake")
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      if(NOT source_dir STREQUAL "${PROJECT_SOURCE_DIR}/${QUILLET_RULE_${target}_FOLDER}")
        message(FATAL_ERROR "${target} is made in ${source_dir}, not in its folder "
                            "${QUILLET_RULE_${target}_FOLDER}")
      endif()
    endforeach()
  endforeach()

  foreach(target IN LISTS QUILLET_RULE_TARGETS)
    if(NOT TARGET ${target})
      # The other system's target (quillet_win32 in the Linux build, quillet_qt in the Windows one).
      continue()
    endif()
    get_target_property(type ${target} TYPE)
    # A folder of the sources on an include path would show the target, and all above it, more
    # than its rules let it use.
    foreach(property IN ITEMS INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(folders ${target} ${property})
      foreach(folder IN LISTS folders)
        foreach(top IN ITEMS src tools)
          string(FIND "${folder}/" "${PROJECT_SOURCE_DIR}/${top}/" at)
          if(at EQUAL 0)
            message(FATAL_ERROR "${target} has ${folder} on its include path; its headers are "
                                "found through its include root (cmake/layer_rules.cmake)")
          endif()
        endforeach()
      endforeach()
    endforeach()
    set(root ${CMAKE_BINARY_DIR}/include/${target})
    quillet_make_include_root(${target} ${root})
    if(type STREQUAL "STATIC_LIBRARY")
      set(scope PUBLIC)
    elseif(type STREQUAL "OBJECT_LIBRARY")
      # Built into another library: what it uses is not passed on through it.
      set(scope PRIVATE)
      target_include_directories(${target} INTERFACE ${root})
    else()
      set(scope PRIVATE)
    endif()
    if(NOT type STREQUAL "UTILITY")
      target_include_directories(${target} ${scope} ${root})
    endif()
    foreach(used IN LISTS QUILLET_RULE_${target}_USES)
      if(NOT TARGET ${used} OR type STREQUAL "UTILITY")
        continue()
      endif()
      get_target_property(used_type ${used} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY" OR used_type STREQUAL "OBJECT_LIBRARY")
        # An object library is built into quillet_platform; linked, its objects would be there
        # twice, and the platform it is built into would link itself. Its headers only.
        target_include_directories(${target} ${scope}
                                   $<TARGET_PROPERTY:${used},INTERFACE_INCLUDE_DIRECTORIES>)
      else()
        target_link_libraries(${target} ${scope} ${used})
      endif()
    endforeach()

    # The include check, before the target compiles.
    set(folder ${PROJECT_SOURCE_DIR}/${QUILLET_RULE_${target}_FOLDER})
    if(type STREQUAL "UTILITY")
      file(GLOB sources LIST_DIRECTORIES false ${folder}/*)
    else()
      quillet_compiled_sources(sources ${target})
    endif()
    quillet_layer_files(files ${folder} "${sources}")
    set(stamp ${CMAKE_BINARY_DIR}/layer-checks/${target}.checked)
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DRULES=${QUILLET_LAYER_RULES} -DLAYER=${target} "-DFILES=${files}"
              -DSTAMP=${stamp} -P ${QUILLET_LAYER_CHECK_SCRIPT}
      DEPENDS ${files} ${QUILLET_LAYER_RULES} ${QUILLET_LAYER_CHECK_SCRIPT}
              ${QUILLET_LAYER_CHECK_MODULE}
      COMMENT "Checking the includes of ${target}"
      VERBATIM)
    add_custom_target(${target}_include_check DEPENDS ${stamp})
    add_dependencies(${target} ${target}_include_check)
  endforeach()
endfunction()

cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL quillet_apply_layer_rules)
