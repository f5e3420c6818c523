/*
 * Runs a Java VM inside a native process and loads the module into it through the host's own
 * classes. The order is startVM, then a HostClassLoader built with the JNIEnv of an attached
 * thread, then loadModule, which finds the bridge class through findClass and calls its static
 * method. Java exceptions do not travel past these steps: failed and takeException clear them and
 * turn them into the error text. Most steps work inside a local reference frame, so their
 * temporary references go together when the frame is popped.
 */
#include "host/embed/embedded_vm.h"

namespace embed {
namespace {

constexpr jint kVersion = JNI_VERSION_1_8;
// Room for the few local references one step below makes.
constexpr jint kLocalRefs = 16;

// Throwable.toString() of `thrown`; never leaves an exception pending.
std::string describe(JNIEnv* env, jthrowable thrown) {
  // This text stands in whenever a step below fails, so the caller still gets a non-empty message.
  std::string text = "a Java exception";
  if (env->PushLocalFrame(kLocalRefs) != JNI_OK) {
    env->ExceptionClear();
    return text;
  }
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString =
      throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  auto message = toString ? static_cast<jstring>(env->CallObjectMethod(thrown, toString)) : nullptr;
  // The toString of the thrown object is Java code and can throw too; that second exception is
  // dropped and the fallback text kept.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
  } else if (message) {
    // Modified UTF-8: exact for the text of any message a host class throws.
    if (const char* chars = env->GetStringUTFChars(message, nullptr)) {
      text = chars;
      env->ReleaseStringUTFChars(message, chars);
    }
  }
  env->PopLocalFrame(nullptr);
  return text;
}

// True when the last call threw; `error` then says what was being done and what was thrown.
bool failed(JNIEnv* env, const std::string& what, std::string& error) {
  // Without an exception `error` is left untouched, so a message from an earlier step survives.
  if (!env->ExceptionCheck()) return false;
  error = what + ": " + takeException(env);
  return true;
}

// new File(entry).toURI().toURL(): a local reference, or null with an exception pending.
jobject urlFor(JNIEnv* env, const std::string& entry) {
  if (env->PushLocalFrame(kLocalRefs) != JNI_OK) return nullptr;
  jobject url = nullptr;
  // Each lookup runs only if the one before it succeeded, because most JNI calls are not allowed
  // while an exception is pending.
  jclass fileClass = env->FindClass("java/io/File");
  jclass uriClass = fileClass ? env->FindClass("java/net/URI") : nullptr;
  jstring path = uriClass ? env->NewStringUTF(entry.c_str()) : nullptr;
  if (path) {
    jmethodID newFile = env->GetMethodID(fileClass, "<init>", "(Ljava/lang/String;)V");
    // File.toURI ends the address of an existing folder with a slash, and URLClassLoader treats an
    // address as a folder only with that slash; otherwise it expects a jar.
    jmethodID toUri = env->GetMethodID(fileClass, "toURI", "()Ljava/net/URI;");
    jmethodID toUrl = env->GetMethodID(uriClass, "toURL", "()Ljava/net/URL;");
    jobject file = env->NewObject(fileClass, newFile, path);
    jobject uri = env->ExceptionCheck() ? nullptr : env->CallObjectMethod(file, toUri);
    if (!env->ExceptionCheck()) url = env->CallObjectMethod(uri, toUrl);
  }
  // Frees the frame's references but carries `url` over into the caller's frame as a fresh local
  // reference. Null stays null, and a pending exception stays pending for the caller.
  return env->PopLocalFrame(url);
}

// new URLClassLoader(urls, ClassLoader.getSystemClassLoader()), or null with an exception pending.
jobject newLoader(JNIEnv* env, jobjectArray urls) {
  if (env->PushLocalFrame(kLocalRefs) != JNI_OK) return nullptr;
  jobject loader = nullptr;
  jclass loaderClass = env->FindClass("java/lang/ClassLoader");
  jclass urlLoaderClass = loaderClass ? env->FindClass("java/net/URLClassLoader") : nullptr;
  if (urlLoaderClass) {
    jmethodID systemLoader =
        env->GetStaticMethodID(loaderClass, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID create =
        env->GetMethodID(urlLoaderClass, "<init>", "([Ljava/net/URL;Ljava/lang/ClassLoader;)V");
    // As the parent, the system loader is asked first, which is how the host's classes reach the
    // Java platform classes.
    jobject parent = env->CallStaticObjectMethod(loaderClass, systemLoader);
    if (!env->ExceptionCheck()) loader = env->NewObject(urlLoaderClass, create, urls, parent);
  }
  return env->PopLocalFrame(loader);
}

}  // namespace

JavaVM* startVM(const VMSettings& settings, std::string& error) {
  // Nothing on the system class path: the host's classes come in their own loader.
  // -Xrs: SIGINT, SIGTERM and SIGHUP stay the process's own; the VM would answer
  // them by ending the process under the running game.
  std::vector<std::string> texts{"-Djava.class.path=", "-Xrs"};
  for (const std::string& property : settings.properties) texts.push_back("-D" + property);
  if (settings.checkJNI) texts.emplace_back("-Xcheck:jni");
  std::vector<JavaVMOption> options;
  // The options point into the strings of `texts`, so that vector must be complete before this
  // loop and must stay alive until JNI_CreateJavaVM returns. A later push_back could move the
  // strings and leave the pointers dangling.
  for (std::string& text : texts) options.push_back({text.data(), nullptr});
  if (settings.output) {
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(settings.output)});
  }
  JavaVMInitArgs args{};
  args.version = kVersion;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // An option the VM does not know makes the start fail instead of being silently dropped.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  const jint result = JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args);
  if (result != JNI_OK) {
    error = "the Java VM did not start (JNI error " + std::to_string(result) + ")";
    return nullptr;
  }
  return vm;
}

HostClassLoader::HostClassLoader(JNIEnv* env, const std::vector<std::string>& classPath,
                                 std::string& error) {
  // An empty `error` is the sign of success further down, so text left by the caller would stop
  // the loader from being made.
  error.clear();
  if (env->PushLocalFrame(kLocalRefs) != JNI_OK) {
    failed(env, "making the host's class loader", error);
    return;
  }
  jclass urlClass = env->FindClass("java/net/URL");
  jobjectArray urls =
      urlClass ? env->NewObjectArray(static_cast<jsize>(classPath.size()), urlClass, nullptr)
               : nullptr;
  for (size_t i = 0; urls && i < classPath.size(); ++i) {
    jobject url = urlFor(env, classPath[i]);
    if (failed(env, "class path entry " + classPath[i], error)) break;
    env->SetObjectArrayElement(urls, static_cast<jsize>(i), url);
    // Dropping the reference on each pass keeps the count steady, so a class path of 100 entries
    // still fits a frame made for 16.
    env->DeleteLocalRef(url);
  }
  jobject loader = error.empty() && urls ? newLoader(env, urls) : nullptr;
  // The exception test has to come first: it must also run when `loader` is null, to report and
  // clear what went wrong.
  if (!failed(env, "making the host's class loader", error) && loader) {
    // The local reference ends with the frame popped below; the global one stays valid in later
    // calls and on other threads.
    loader_ = env->NewGlobalRef(loader);
  }
  env->PopLocalFrame(nullptr);
}

jclass HostClassLoader::findClass(JNIEnv* env, const std::string& binaryName,
                                  std::string& error) const {
  if (!loader_) {
    error = "no host class loader";
    return nullptr;
  }
  if (env->PushLocalFrame(kLocalRefs) != JNI_OK) {
    failed(env, "finding " + binaryName, error);
    return nullptr;
  }
  jobject found = nullptr;
  jclass classClass = env->FindClass("java/lang/Class");
  jstring name = classClass ? env->NewStringUTF(binaryName.c_str()) : nullptr;
  if (name) {
    jmethodID forName = env->GetStaticMethodID(
        classClass, "forName", "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
    // JNI_TRUE runs the class's static initialisers now, so a failure in one of them is reported
    // here and not at first use.
    found = env->CallStaticObjectMethod(classClass, forName, name, JNI_TRUE, loader_);
  }
  if (failed(env, "finding " + binaryName, error)) found = nullptr;
  return static_cast<jclass>(env->PopLocalFrame(found));
}

bool HostClassLoader::loadModule(JNIEnv* env, const std::string& bridgeClass,
                                 const std::string& modulePath, std::string& error) const {
  error.clear();
  jclass bridge = findClass(env, bridgeClass, error);
  if (!bridge) return false;
  jmethodID load = env->GetStaticMethodID(bridge, "loadModule", "(Ljava/lang/String;)V");
  if (!failed(env, "looking up " + bridgeClass + ".loadModule(String)", error)) {
    jstring path = env->NewStringUTF(modulePath.c_str());
    // If the string could not be made, the call is skipped and the pending exception is reported
    // as a loading failure by the next line.
    if (path) env->CallStaticVoidMethod(bridge, load, path);
    failed(env, "loading " + modulePath, error);
    if (path) env->DeleteLocalRef(path);
  }
  env->DeleteLocalRef(bridge);
  return error.empty();
}

std::string takeException(JNIEnv* env) {
  jthrowable thrown = env->ExceptionOccurred();
  if (!thrown) return "";
  // Must come before describe, which calls Java methods and so needs no exception to be pending.
  env->ExceptionClear();
  std::string text = describe(env, thrown);
  env->DeleteLocalRef(thrown);
  return text;
}

}  // namespace embed
