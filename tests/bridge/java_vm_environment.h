#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

namespace bridge_test {

// The one Java VM of the test process, started with -Xcheck:jni, the fake host
// classes in a class loader of their own and the module loaded into it.
class JavaVMEnvironment : public ::testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;
};

// The environment of the calling thread (the test's main thread).
JNIEnv* env();

// A host class by its binary name ("com.Veltrano.corvella.AndroidJNI"), as a
// global reference that lives as long as the VM.
jclass hostClass(const std::string& name);

// The calls the fake host recorded since the last drain.
std::vector<std::string> drainHostCalls();

// What the VM printed since the last call (its own warnings and errors).
std::string takeVMOutput();

// Fails the test if a Java exception is pending, and clears it.
void expectNoPendingException();

}  // namespace bridge_test
