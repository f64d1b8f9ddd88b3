# One compiler test, run by ctest as `cmake -D... -P run_compiler.cmake`:
#   NODE, SCRIPT (compile-logic.mjs), SOURCE, DEFINES   what to run;
#   EXPECTED_ERROR   empty: the source must compile; else the compiler must reject the source
#                    (exit code 1, not a failure to run) with a diagnostic matching this regex;
#   GENERATOR, ROOM  when given, SOURCE is first written by quillet-gen from the room file;
#   README           when given too, ROOM is first taken from that file's complete room file (the
#                    ```toml block after "A complete room file"), so the text a user copies is
#                    the one compiled;
#   MANUAL           likewise from a manual page: the first indented block of its EXAMPLE section.
# Checking the exit code and the diagnostic here means a test of a broken text cannot pass just
# because node or the compiler is missing.
if(NOT NODE OR NOT EXISTS "${NODE}")
  message(FATAL_ERROR "Node.js (node) was not found when this build was configured. It runs the "
                      "AGI logic compiler these tests use: run scripts/install-deps, then "
                      "configure the build again.")
endif()

if(README)
  file(READ "${README}" readme)
  # The first ```toml block after the words; the words may name the file in `backticks`.
  string(FIND "${readme}" "A complete room file" start)
  if(start GREATER -1)
    string(SUBSTRING "${readme}" ${start} -1 readme)
  endif()
  if(start EQUAL -1 OR NOT readme MATCHES "```toml\n([^`]*)```")
    message(FATAL_ERROR "${README} has no complete room file: a ```toml block after the words "
                        "\"A complete room file\"")
  endif()
  file(WRITE "${ROOM}" "${CMAKE_MATCH_1}")
endif()

if(MANUAL)
  file(READ "${MANUAL}" manual)
  # The first indented block (.PP .nf .RS ... .RE) after the section's heading and its words.
  string(FIND "${manual}" "\n.SH EXAMPLE\n" section)
  if(section GREATER -1)
    string(SUBSTRING "${manual}" ${section} -1 manual)
    string(FIND "${manual}" "\n.PP\n.nf\n.RS\n" block)
  endif()
  if(section EQUAL -1 OR block EQUAL -1)
    message(FATAL_ERROR "${MANUAL} has no room file in its EXAMPLE section")
  endif()
  math(EXPR block "${block} + 13")
  string(SUBSTRING "${manual}" ${block} -1 manual)
  string(FIND "${manual}" "\n.RE\n" end)
  string(SUBSTRING "${manual}" 0 ${end} room)
  # The page's own escapes: \- is a hyphen and \e a backslash.
  string(REPLACE "\\-" "-" room "${room}")
  string(REPLACE "\\e" "\\" room "${room}")
  file(WRITE "${ROOM}" "${room}\n")
endif()

if(GENERATOR)
  execute_process(COMMAND "${GENERATOR}" --no-saved-settings --stdout "${ROOM}"
                  RESULT_VARIABLE generated OUTPUT_FILE "${SOURCE}" ERROR_VARIABLE generator_errors)
  if(NOT generated STREQUAL "0")
    message(FATAL_ERROR "quillet-gen could not generate ${ROOM}:\n${generator_errors}")
  endif()
endif()

execute_process(COMMAND "${NODE}" "${SCRIPT}" "${SOURCE}" "${DEFINES}" RESULT_VARIABLE result
                OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")

if(EXPECTED_ERROR STREQUAL "")
  if(NOT result STREQUAL "0")
    message(FATAL_ERROR "${SOURCE} should compile (exit code ${result})")
  endif()
elseif(NOT result STREQUAL "1")
  message(FATAL_ERROR "${SOURCE} should be rejected by the compiler (exit code ${result})")
elseif(NOT output MATCHES "${EXPECTED_ERROR}")
  message(FATAL_ERROR "${SOURCE} was rejected, but not with a diagnostic matching "
                      "\"${EXPECTED_ERROR}\"")
endif()
