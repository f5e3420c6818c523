/*
 * Keeps the process's Java VM and the application's class loader, and builds thread environments,
 * class lookup and exception clearing on them. attachVM stores the VM first and then fills
 * gLoading; findClass works from a copy of that and falls back to the VM's own lookup when no
 * loader was kept. currentEnv attaches threads on demand and marks them in tAttachment, whose
 * destructor detaches them at thread exit. gVM is atomic and gLoading is guarded by gLoadingMutex,
 * since both are read from several threads.
 */
#include "engine/jni/java_vm.h"

#include <atomic>
#include <mutex>
#include <string>

#include "engine/base/log.h"
#include "engine/jni/java_string.h"
#include "engine/platform/engine_config.h"

namespace engine::jni {
namespace {

constexpr const char* kTag = "JavaBridge";
constexpr jint kVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> gVM{nullptr};

// The application's class loader and Class.forName(String, boolean, ClassLoader).
struct ClassLoading {
  jobject loader = nullptr;     // global reference
  jclass classClass = nullptr;  // global reference to java.lang.Class
  jmethodID forName = nullptr;
};
std::mutex gLoadingMutex;
ClassLoading gLoading;

// Returns a copy so that Java code run with it, such as a static initialiser, does not run under
// the lock. The references in the copy stay valid until releaseClassLoading deletes them.
ClassLoading loading() {
  std::lock_guard lock(gLoadingMutex);
  return gLoading;
}

// Detaches the threads this module attached when they end.
struct ThreadAttachment {
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    // Once detachVM has cleared gVM, or another VM has taken its place, an ending thread leaves
    // the old VM alone.
    if (vm && vm == gVM.load()) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment tAttachment;

// A null target selects a static method of cls, any other an instance method called on it. A
// failed lookup or a throwing call gives null with no exception pending; otherwise the caller owns
// the local reference.
jobject callForLoader(JNIEnv* env, jclass cls, const char* method, const char* signature,
                      jobject target) {
  jmethodID id = target ? env->GetMethodID(cls, method, signature)
                        : env->GetStaticMethodID(cls, method, signature);
  if (clearPendingException(env, method) || !id) return nullptr;
  jobject result =
      target ? env->CallObjectMethod(target, id) : env->CallStaticObjectMethod(cls, id);
  if (clearPendingException(env, method)) return nullptr;
  return result;
}

// The loader of the anchor class, else the loading thread's context loader.
jobject applicationLoader(JNIEnv* env, const std::string& anchorClassPath) {
  if (isValidClassPath(anchorClassPath)) {
    jclass anchor = env->FindClass(anchorClassPath.c_str());
    if (!clearPendingException(env, "anchor class") && anchor) {
      // The class of a jclass object is java.lang.Class itself, which is where getClassLoader has
      // to be looked up.
      jclass classClass = env->GetObjectClass(anchor);
      jobject loader =
          callForLoader(env, classClass, "getClassLoader", "()Ljava/lang/ClassLoader;", anchor);
      env->DeleteLocalRef(classClass);
      env->DeleteLocalRef(anchor);
      // getClassLoader may return null for a class of the boot loader; the thread's context loader
      // is then tried instead.
      if (loader) return loader;
    }
  }
  jclass threadClass = env->FindClass("java/lang/Thread");
  if (clearPendingException(env, "java/lang/Thread") || !threadClass) return nullptr;
  jobject thread =
      callForLoader(env, threadClass, "currentThread", "()Ljava/lang/Thread;", nullptr);
  jobject loader = thread ? callForLoader(env, threadClass, "getContextClassLoader",
                                          "()Ljava/lang/ClassLoader;", thread)
                          : nullptr;
  env->DeleteLocalRef(thread);
  env->DeleteLocalRef(threadClass);
  return loader;
}

void keepClassLoading(JNIEnv* env, const std::string& anchorClassPath) {
  ClassLoading kept;
  jobject loader = applicationLoader(env, anchorClassPath);
  jclass classClass = env->FindClass("java/lang/Class");
  if (!clearPendingException(env, "java/lang/Class") && classClass && loader) {
    kept.forName = env->GetStaticMethodID(
        classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    if (clearPendingException(env, "Class.forName")) kept.forName = nullptr;
    // Global references are made only once forName is known, so findClass can take a non-null
    // loader as the sign that the forName route is usable. Local references would end with the
    // native call that made them.
    if (kept.forName) {
      kept.loader = env->NewGlobalRef(loader);
      kept.classClass = static_cast<jclass>(env->NewGlobalRef(classClass));
    }
  }
  env->DeleteLocalRef(classClass);
  env->DeleteLocalRef(loader);
  if (!kept.loader) log::debug(kTag, "no application class loader; using the VM's lookup");
  std::lock_guard lock(gLoadingMutex);
  gLoading = kept;
}

void releaseClassLoading(JNIEnv* env) {
  std::lock_guard lock(gLoadingMutex);
  if (env && gLoading.loader) env->DeleteGlobalRef(gLoading.loader);
  if (env && gLoading.classClass) env->DeleteGlobalRef(gLoading.classClass);
  gLoading = {};
}

bool isIdentifierChar(char c, bool first) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$') return true;
  return !first && c >= '0' && c <= '9';
}

}  // namespace

void attachVM(JavaVM* vm, const std::string& anchorClassPath) {
  if (!vm) return;
  // Attaching again first gives up the earlier loader's global references, while the old VM is
  // still stored.
  if (gVM.load()) detachVM();
  // This has to precede currentEnv, which reads gVM and returns null while it is empty.
  gVM.store(vm);
  if (JNIEnv* env = currentEnv()) keepClassLoading(env, anchorClassPath);
}

void detachVM() {
  JavaVM* vm = gVM.load();
  if (!vm) return;
  JNIEnv* env = nullptr;
  // GetEnv is used instead of currentEnv so that an unattached thread is not attached merely to be
  // detached again.
  if (vm->GetEnv(reinterpret_cast<void**>(&env), kVersion) != JNI_OK) env = nullptr;
  // Deleting global references needs a live environment, so this comes before the thread is
  // detached.
  releaseClassLoading(env);
  // A thread that Java started carries no mark and stays attached. Clearing the mark prevents a
  // second detach at thread exit if the same VM is attached again.
  if (tAttachment.vm == vm) {
    vm->DetachCurrentThread();
    tAttachment.vm = nullptr;
  }
  gVM.store(nullptr);
}

bool hasVM() {
  return gVM.load() != nullptr;
}

JNIEnv* currentEnv() {
  JavaVM* vm = gVM.load();
  if (!vm) return nullptr;
  JNIEnv* env = nullptr;
  const jint state = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
  if (state == JNI_OK) return env;
  // Only a detached thread can be helped by attaching; other states, such as an unsupported JNI
  // version, end here.
  if (state != JNI_EDETACHED) {
    log::debug(kTag, "no Java environment (error %d)", static_cast<int>(state));
    return nullptr;
  }
  // The name lives in a local because args points into its buffer, which must last through the
  // attach call.
  std::string name = engineConfig().applicationName + "-native";
  JavaVMAttachArgs args{kVersion, name.data(), nullptr};
  // A daemon thread does not hold up the VM's shutdown.
  if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), &args) != JNI_OK) {
    log::debug(kTag, "could not attach this thread to the Java VM");
    return nullptr;
  }
  // The mark is set only after an attach made here, so threads attached elsewhere are not detached
  // by this module.
  tAttachment.vm = vm;
  return env;
}

// The environment must not be null here, unlike in findClass.
bool clearPendingException(JNIEnv* env, const char* context) {
  if (!env->ExceptionCheck()) return false;
  // The exception must be fetched before the clear discards it, and cleared before the lookups
  // below, because FindClass and GetMethodID may not be called while one is pending.
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string description = "(unknown)";
  if (jclass throwableClass = env->FindClass("java/lang/Throwable")) {
    jmethodID toString = env->GetMethodID(throwableClass, "toString", "()Ljava/lang/String;");
    if (toString && !env->ExceptionCheck()) {
      auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
      // toStdString calls back into this function, which returns at once unless reading the string
      // itself threw.
      if (!env->ExceptionCheck()) description = toStdString(env, text);
      env->DeleteLocalRef(text);
    }
    env->DeleteLocalRef(throwableClass);
  }
  // Describing must never leave an exception of its own behind.
  env->ExceptionClear();
  env->DeleteLocalRef(thrown);
  log::debug(kTag, "%s: Java exception cleared: %s", context ? context : "", description.c_str());
  return true;
}

// Walks the path with a flag that says whether a segment has just begun. "com/example/Host"
// passes; "/Host" and "com//Host" fail because a slash arrives while the flag is set, "com/"
// because it is still set at the end, and "com/1x" because a digit may not open a segment.
bool isValidClassPath(const std::string& classPath) {
  if (classPath.empty()) return false;
  bool segmentStart = true;
  for (char c : classPath) {
    if (c == '/') {
      if (segmentStart) return false;
      segmentStart = true;
      continue;
    }
    if (!isIdentifierChar(c, segmentStart)) return false;
    segmentStart = false;
  }
  return !segmentStart;
}

jclass findClass(JNIEnv* env, const std::string& classPath) {
  if (!env) return nullptr;
  if (!isValidClassPath(classPath)) {
    log::debug(kTag, "not a class path: \"%s\"", classPath.c_str());
    return nullptr;
  }
  const ClassLoading kept = loading();
  if (!kept.loader) {
    jclass found = env->FindClass(classPath.c_str());
    if (clearPendingException(env, classPath.c_str())) return nullptr;
    return found;
  }
  // Class.forName takes dotted names where FindClass takes slashes: "com/example/Host" becomes
  // "com.example.Host".
  std::string binaryName = classPath;
  for (char& c : binaryName) {
    if (c == '/') c = '.';
  }
  // The name is plain ASCII, where modified UTF-8 and UTF-8 agree.
  jstring name = env->NewStringUTF(binaryName.c_str());
  if (clearPendingException(env, classPath.c_str()) || !name) return nullptr;
  // JNI_TRUE asks for the class to be initialised, so an exception from its static initialiser
  // also ends as null.
  auto found = static_cast<jclass>(
      env->CallStaticObjectMethod(kept.classClass, kept.forName, name, JNI_TRUE, kept.loader));
  env->DeleteLocalRef(name);
  if (clearPendingException(env, classPath.c_str())) return nullptr;
  return found;
}

}  // namespace engine::jni
