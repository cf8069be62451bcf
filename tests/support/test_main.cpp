/*
 * Runs the GoogleTest suites and returns their result as exit code.
 */
#include <gtest/gtest.h>

#include "platform/runtime/log.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  sb::log::setQuiet(true);  // assertions read sb::log::captured() instead
  return RUN_ALL_TESTS();
}
