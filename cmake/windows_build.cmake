# What the Windows build does differently from the Linux one, in one place.

# Icons, version resources and manifests are compiled by windres.
enable_language(RC)
include(${CMAKE_CURRENT_LIST_DIR}/windows_resources.cmake)

set(QUILLET_BUILD_BENCHMARKS OFF CACHE BOOL "Build the benchmarks" FORCE)
if(QUILLET_FUZZ OR QUILLET_SANITIZE)
  message(FATAL_ERROR "the Windows build has neither fuzzers nor sanitizers")
endif()

# toml++ and CLI11 are header-only. Debian ships them for the host only, and its toml++ package
# asks for its compiled library, so the Windows build includes the headers themselves, from a
# folder of links to them (the host's include folder as a whole would hide mingw-w64's own C
# headers behind glibc's).
find_path(QUILLET_HOST_INCLUDE_DIR toml++/toml.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH
          NO_DEFAULT_PATH REQUIRED DOC "the host's include folder with toml++ and CLI11")
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(library IN ITEMS toml++ CLI)
  if(NOT EXISTS ${QUILLET_HOST_INCLUDE_DIR}/${library})
    message(FATAL_ERROR "${library} headers are missing: run scripts/install-deps")
  endif()
  file(CREATE_LINK ${QUILLET_HOST_INCLUDE_DIR}/${library} ${host_headers}/${library} SYMBOLIC)
endforeach()

# find_package(tomlplusplus) and find_package(CLI11) find these header-only targets first.
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/tomlplusplus-config.cmake
     "if(NOT TARGET tomlplusplus::tomlplusplus)
  add_library(tomlplusplus::tomlplusplus INTERFACE IMPORTED)
  target_include_directories(tomlplusplus::tomlplusplus SYSTEM INTERFACE ${host_headers})
  target_compile_definitions(tomlplusplus::tomlplusplus INTERFACE TOML_HEADER_ONLY=1)
endif()
")
file(WRITE ${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/cli11-config.cmake
     "if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${host_headers})
endif()
")

# The test programs run under Wine, each in its own copy of the Wine prefix that the tests'
# wine_prefix fixture makes afresh for every test run (tests/windows).
set(QUILLET_WINE_TEMPLATE ${CMAKE_BINARY_DIR}/wine-template)
set(CMAKE_CROSSCOMPILING_EMULATOR env QUILLET_WINE_TEMPLATE=${QUILLET_WINE_TEMPLATE}
                                  ${PROJECT_SOURCE_DIR}/tests/windows/run_under_wine.sh)

# The programs are shipped: no symbol tables in them.
add_link_options($<$<CONFIG:Release>:-s>)
