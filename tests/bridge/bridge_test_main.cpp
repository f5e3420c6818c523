#include <gtest/gtest.h>

#include "tests/bridge/java_vm_environment.h"

// A process holds one Java VM at most, so it lives in a global environment
// that only starts when tests run (listing them starts nothing).
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new bridge_test::JavaVMEnvironment);
  return RUN_ALL_TESTS();
}
