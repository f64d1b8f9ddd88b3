# cmake -DRULES=<rules file> -DLAYER=<target> -DPLANTED=<file name> -DINCLUDE=<q:path|a:path>
#       -DWORK=<folder> -DCHECK_SCRIPT=<the build's check script> -P this-script
# Plants one include in a file of a folder of LAYER's, collects the folder's files as the build
# does, and runs the build's include check over them: passes when the check refuses the build and
# names the planted include.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/layer_check.cmake)

if(INCLUDE MATCHES "^q:(.*)$")
  set(line "#include \"${CMAKE_MATCH_1}\"")
elseif(INCLUDE MATCHES "^a:(.*)$")
  set(line "#include <${CMAKE_MATCH_1}>")
else()
  message(FATAL_ERROR "INCLUDE=${INCLUDE}: neither q:<path> nor a:<path>")
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(planted ${WORK}/${PLANTED})
file(WRITE ${planted} "// A file planted by tests/layering.\n${line}\n")

quillet_layer_files(files ${WORK} ${planted})
if(NOT planted IN_LIST files)
  message(FATAL_ERROR "the build's include check would not read ${PLANTED}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DRULES=${RULES} -DLAYER=${LAYER} "-DFILES=${files}"
                        -DSTAMP=${WORK}/checked -P ${CHECK_SCRIPT}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
string(FIND "${output}" "${planted}: ${line}" named)
if(status EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "${LAYER} builds with ${line} (exit status ${status}):\n${output}")
endif()
message(STATUS "refused:\n${output}")
