/*
 * Runs the test process's Java VM and gives tests access to the fake host inside it. Start-up goes
 * in a fixed order: the VM, then the class loader over the two jars, then the module loaded
 * through that loader; a failed step ends it. VM output is collected in a shared buffer that
 * takeVMOutput() empties, while classes found through the loader are cached as global references.
 * The other helpers reach the VM through env(), so they belong on an attached thread.
 */
#include "tests/bridge/java_vm_environment.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

#include "host/embed/embedded_vm.h"

namespace bridge_test {
namespace {

JavaVM* gVM = nullptr;
std::mutex gOutputMutex;
std::string gOutput;
std::map<std::string, jclass> gClasses;

// Everything the VM prints comes here: -Xcheck:jni writes its complaints this way.
jint JNICALL captureOutput(FILE* stream, const char* format, va_list args) {
  // The VM may print from any of its threads, hence the lock around the append. The text also goes
  // on to its stream, or to stderr when that is null, so it stays visible in the test log.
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

std::unique_ptr<embed::HostClassLoader> gHostLoader;

// FAIL() returns from this function only: the caller carries on, with the exception cleared and
// the failure recorded.
void check(JNIEnv* e, const char* what) {
  if (e->ExceptionCheck()) {
    e->ExceptionDescribe();
    e->ExceptionClear();
    FAIL() << "Java exception while " << what;
  }
}

}  // namespace

void JavaVMEnvironment::SetUp() {
  embed::VMSettings settings;
  settings.properties = {"brindlemoor.host.quiet=true"};
  // Set before the VM starts, so that start-up complaints are captured for the checks below.
  settings.output = &captureOutput;
  std::string error;
  gVM = embed::startVM(settings, error);
  ASSERT_TRUE(gVM) << error;
  gHostLoader = std::make_unique<embed::HostClassLoader>(
      env(), std::vector<std::string>{BRIDGE_HOST_JAR, BRIDGE_TEST_HOST_JAR}, error);
  ASSERT_TRUE(gHostLoader->usable()) << error;
  ASSERT_TRUE(
      gHostLoader->loadModule(env(), "com.Veltrano.corvella.AndroidJNI", BRIDGE_MODULE_PATH, error))
      << error;
  // Start-up is checked like every test: the VM must not have complained.
  const std::string output = takeVMOutput();
  EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
  EXPECT_EQ(output.find("FATAL"), std::string::npos) << output;
}

void JavaVMEnvironment::TearDown() {
  // Unloading would need the module's class loader collected; the process ends here.
  if (gVM) gVM->DestroyJavaVM();
  gVM = nullptr;
}

JNIEnv* env() {
  JNIEnv* e = nullptr;
  // GetEnv does not attach: on a thread the VM does not know, the result is null.
  if (!gVM || gVM->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_8) != JNI_OK) return nullptr;
  return e;
}

jclass hostClass(const std::string& name) {
  auto it = gClasses.find(name);
  if (it != gClasses.end()) return it->second;
  JNIEnv* e = env();
  std::string error;
  jclass local = gHostLoader ? gHostLoader->findClass(e, name, error) : nullptr;
  if (!local) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  // A local reference would die with its frame and is bound to its thread, so only the global one
  // can be cached.
  auto global = static_cast<jclass>(e->NewGlobalRef(local));
  e->DeleteLocalRef(local);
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
  // A null array, as after an exception, counts as empty.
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
