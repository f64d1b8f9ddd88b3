/*
 * Runs GoogleTest suites with a windowless Qt application alive.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // GoogleTest has already removed its flags from argv.
  const QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
