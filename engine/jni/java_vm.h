#pragma once

#include <jni.h>

#include <string>

namespace engine::jni {

// The Java VM the module was loaded into. Kept once at load; without one every
// Java call is skipped.
//
// `anchorClassPath` names an application class ("com/example/Host"): its class
// loader is kept so that threads the VM did not start (which would only see the
// system classes) still find the application's classes.
void attachVM(JavaVM* vm, const std::string& anchorClassPath);
// Forgets the VM and its class loader (the VM unloads the module or shuts down).
void detachVM();
bool hasVM();

// This thread's environment, or null without a VM. A thread the VM does not
// know is attached on first use and detached when it exits.
JNIEnv* currentEnv();

// Clears a pending Java exception, logging it at debug level with `context`.
// Returns whether one was pending.
bool clearPendingException(JNIEnv* env, const char* context);

// Looks a class up by its path ("com/example/Host") through the application's
// class loader. Returns a local reference, or null with no exception pending.
jclass findClass(JNIEnv* env, const std::string& classPath);

// A class path is slash-separated ASCII Java identifiers; anything else is
// refused before it reaches the VM.
bool isValidClassPath(const std::string& classPath);

}  // namespace engine::jni
