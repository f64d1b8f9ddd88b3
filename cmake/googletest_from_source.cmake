# GoogleTest compiled for the target from Debian's sources (package googletest). Its own build
# defines the GTest::gtest and GTest::gtest_main targets the suites link.
find_path(QUILLET_GOOGLETEST_SOURCE_DIR CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH REQUIRED DOC "GoogleTest's sources (Debian package googletest)")

set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
# Its code is not ours: no warnings of ours, and none of its own turned into errors.
add_subdirectory(${QUILLET_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                 SYSTEM)

