#include "tests/bridge/java_vm_environment.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <mutex>

namespace bridge_test {
namespace {

JavaVM* gVM = nullptr;
std::mutex gOutputMutex;
std::string gOutput;
std::map<std::string, jclass> gClasses;

// Everything the VM prints comes here: -Xcheck:jni writes its complaints this way.
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
  char buffer[4096];
  va_list copy;
  va_copy(copy, args);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  {
    std::lock_guard lock(gOutputMutex);
    gOutput += buffer;
  }
  std::fputs(buffer, stream ? stream : stderr);
  return length;
}

void check(JNIEnv* e, const char* what) {
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    FAIL() << "Java exception while " << what;
  }
}

jclass launcherClass(JNIEnv* e) {
  static jclass launcher = [&] {
    jclass local = e->FindClass("brindlemoor/testlauncher/Launcher");
    check(e, "finding the launcher");
    auto global = static_cast<jclass>(e->NewGlobalRef(local));
    e->DeleteLocalRef(local);
    return global;
  }();
  return launcher;
}

}  // namespace

void JavaVMEnvironment::SetUp() {
  std::string classPath = std::string("-Djava.class.path=") + BRIDGE_LAUNCHER_JAR;
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Dbrindlemoor.host.quiet=true"), nullptr},
      {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureOutput)},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  args.ignoreUnrecognized = JNI_FALSE;
  JNIEnv* e = nullptr;
  ASSERT_EQ(JNI_CreateJavaVM(&gVM, reinterpret_cast<void**>(&e), &args), JNI_OK);

  jclass stringClass = e->FindClass("java/lang/String");
  jobjectArray jars = e->NewObjectArray(2, stringClass, nullptr);
  jstring hostJar = e->NewStringUTF(BRIDGE_HOST_JAR);
  jstring testHostJar = e->NewStringUTF(BRIDGE_TEST_HOST_JAR);
  e->SetObjectArrayElement(jars, 0, hostJar);
  e->SetObjectArrayElement(jars, 1, testHostJar);
  jstring module = e->NewStringUTF(BRIDGE_MODULE_PATH);
  jclass launcher = launcherClass(e);
  jmethodID start =
      e->GetStaticMethodID(launcher, "start", "([Ljava/lang/String;Ljava/lang/String;)V");
  check(e, "looking up Launcher.start");
  e->CallStaticVoidMethod(launcher, start, jars, module);
  check(e, "loading the module");
  for (jobject local : {static_cast<jobject>(stringClass), static_cast<jobject>(jars),
                        static_cast<jobject>(hostJar), static_cast<jobject>(testHostJar),
                        static_cast<jobject>(module)}) {
    e->DeleteLocalRef(local);
  }
}

void JavaVMEnvironment::TearDown() {
  // Unloading would need the module's class loader collected; the process ends here.
  if (gVM) gVM->DestroyJavaVM();
  gVM = nullptr;
}

JNIEnv* env() {
  JNIEnv* e = nullptr;
  if (!gVM || gVM->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8) != JNI_OK) return nullptr;
  return e;
}

jclass hostClass(const std::string& name) {
  auto it = gClasses.find(name);
  if (it != gClasses.end()) return it->second;
  JNIEnv* e = env();
  jclass launcher = launcherClass(e);
  jmethodID find =
      e->GetStaticMethodID(launcher, "hostClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  jstring javaName = e->NewStringUTF(name.c_str());
  jobject local = e->CallStaticObjectMethod(launcher, find, javaName);
  check(e, "finding a host class");
  auto global = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
  e->DeleteLocalRef(javaName);
  gClasses[name] = global;
  return global;
}

std::vector<std::string> drainHostCalls() {
  JNIEnv* e = env();
  jclass calls = hostClass("com.Veltrano.corvella.HostCalls");
  jmethodID drain = e->GetStaticMethodID(calls, "drain", "()[Ljava/lang/String;");
  auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(calls, drain));
  check(e, "draining the host calls");
  std::vector<std::string> out;
  const jsize count = array ? e->GetArrayLength(array) : 0;
  for (jsize i = 0; i < count; ++i) {
    // Records are printable ASCII (the host escapes the rest), so the VM's own
    // conversion is exact here.
    auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
    const char* chars = e->GetStringUTFChars(text, nullptr);
    out.emplace_back(chars);
    e->ReleaseStringUTFChars(text, chars);
    e->DeleteLocalRef(text);
  }
  e->DeleteLocalRef(array);
  return out;
}

std::string takeVMOutput() {
  std::lock_guard lock(gOutputMutex);
  std::string out;
  out.swap(gOutput);
  return out;
}

void expectNoPendingException() {
  JNIEnv* e = env();
  if (e && e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "a Java exception was left pending";
  }
}

}  // namespace bridge_test
