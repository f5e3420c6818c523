#include "desktop/vm_game.h"

#include <jni.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "desktop/game_run.h"
#include "engine/director/application.h"
#include "engine/jni/java_vm.h"
#include "host/embed/embedded_vm.h"
#include "shell/host_settings.h"

namespace {

std::vector<std::string> splitClassPath(const std::string& classPath) {
  std::vector<std::string> entries;
  std::istringstream in(classPath);
  for (std::string entry; std::getline(in, entry, ':');) {
    if (!entry.empty()) entries.push_back(entry);
  }
  return entries;
}

// "com/example/Host" as Class.forName takes it.
std::string binaryName(std::string classPath) {
  std::replace(classPath.begin(), classPath.end(), '/', '.');
  return classPath;
}

// Loads the module the way the host does: the host's classes in a loader of
// their own, System.load from the bridge class. The module's JNI_OnLoad then
// keeps the VM, installs the level routes and makes the application.
bool loadThroughHost(JNIEnv* env, const desktop::LaunchOptions& options) {
  std::string error;
  embed::HostClassLoader host(env, splitClassPath(options.jvmClassPath), error);
  if (host.usable()) {
    host.loadModule(env, binaryName(shell::hostSettings().bridgeClass), options.modulePath, error);
  }
  if (!error.empty()) {
    std::fprintf(stderr, "the host did not load the module: %s\n", error.c_str());
    return false;
  }
  // The VM's System.load found the module this library links only if it is the same file.
  if (!engine::jni::hasVM()) {
    std::fprintf(stderr, "the Java VM holds another copy of the module than %s\n",
                 options.modulePath.c_str());
    return false;
  }
  return true;
}

}  // namespace

extern "C" int brindlemoor_desktop_vm_game(const std::vector<std::string>& arguments,
                                           const desktop::LaunchOptions& options) {
  // Settings first: the module's entry reads them while the VM loads it.
  if (!desktop::applySettings(arguments, options)) return 2;
  std::string error;
  JavaVM* vm = embed::startVM({}, error);
  if (!vm) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  JNIEnv* env = nullptr;
  vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
  int result = 1;
  if (env && loadThroughHost(env, options)) {
    result = desktop::runGame(options, [] {
      if (engine::Application* app = engine::Application::getInstance()) app->onLaunch();
    });
  }
  // The module lets go of its class loader while the VM still runs.
  engine::jni::detachVM();
  vm->DestroyJavaVM();
  return result;
}
