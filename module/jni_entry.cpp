// What the Java VM calls when it loads and unloads the module.

#include <jni.h>

#include "activities/level_routes.h"
#include "engine/jni/java_vm.h"
#include "shell/engine_identity.h"
#include "shell/game_application.h"
#include "shell/host_settings.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  engine::setEngineConfig(shell::engineIdentity());
  // The bridge class is the one that loads the module; its class loader finds
  // the host's classes from any thread.
  engine::jni::attachVM(vm, shell::hostSettings().bridgeClass);
  installLevelRoutes();
  appInitEntry();
  return JNI_VERSION_1_6;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM* /*vm*/, void* /*reserved*/) {
  engine::jni::detachVM();
}

}  // extern "C"
