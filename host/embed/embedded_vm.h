#pragma once

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// A Java VM inside a native process, with the host's classes in a class loader
// of their own and the module loaded through the host's bridge class: the way
// an app's VM holds the module. Plain JNI only, so it links next to the module
// without bringing a second copy of the engine.
namespace embed {

using VMOutput = jint(JNICALL*)(FILE* stream, const char* format, va_list args);

struct VMSettings {
  bool checkJNI = true;                 // -Xcheck:jni: the VM reports every JNI misuse
  std::vector<std::string> properties;  // "key=value", passed as -Dkey=value
  VMOutput output = nullptr;            // where the VM prints; null: its standard streams
};

// Starts the process's one Java VM (a process can never start a second); the
// calling thread becomes a Java thread. Null, with `error` set, on failure.
JavaVM* startVM(const VMSettings& settings, std::string& error);

// The host's classes in a class loader of their own, as an app's are: threads
// the VM did not start cannot see them through the system loader, so the module
// must find them through the loader it kept at load.
class HostClassLoader {
 public:
  // The loader of `classPath` (jars or class folders). Unusable, with `error`
  // set, when the VM refuses an entry.
  HostClassLoader(JNIEnv* env, const std::vector<std::string>& classPath, std::string& error);
  HostClassLoader(const HostClassLoader&) = delete;
  HostClassLoader& operator=(const HostClassLoader&) = delete;

  bool usable() const { return loader_ != nullptr; }

  // A class by its binary name ("com.example.Host"), initialised: a local
  // reference, or null with `error` set and no exception pending.
  jclass findClass(JNIEnv* env, const std::string& binaryName, std::string& error) const;

  // System.load of the module from the static loadModule(String) of
  // `bridgeClass`, so the module's JNI_OnLoad runs with that class's loader.
  bool loadModule(JNIEnv* env, const std::string& bridgeClass, const std::string& modulePath,
                  std::string& error) const;

 private:
  jobject loader_ = nullptr;  // global reference, kept as long as the VM lives
};

// Clears a pending Java exception and returns its text ("" when none).
std::string takeException(JNIEnv* env);

}  // namespace embed
