// The native methods of the host's AndroidJNI class, under the names the VM
// binds them by. Each converts its Java arguments (null-safe, real UTF-8) and
// hands them on; none leaves a Java exception pending.

#include <jni.h>

#include "engine/jni/java_string.h"
#include "shell/host_callbacks.h"

// The ## operator pastes its operands as written, without expanding them, so this macro needs its
// arguments already expanded.
#define BRINDLEMOOR_JNI_CONCAT(prefix, method) prefix##_##method
// This extra step expands the prefix first. With a prefix of Java_com_example_Host, PauseView
// becomes Java_com_example_Host_PauseView; without the step the prefix macro's own name would be
// pasted in.
#define BRINDLEMOOR_JNI_EXPAND(prefix, method) BRINDLEMOOR_JNI_CONCAT(prefix, method)
// A Java method name containing an underscore would have to be written with _1 here, as JNI's
// naming rule demands.
#define BRIDGE_CALLBACK(method) BRINDLEMOOR_JNI_EXPAND(BRINDLEMOOR_JNI_CALLBACK_PREFIX, method)

using engine::jni::toIntList;
using engine::jni::toStdString;
using engine::jni::toStringList;

extern "C" {

JNIEXPORT void JNICALL BRIDGE_CALLBACK(getMorePath)(JNIEnv* env, jclass, jstring path) {
  shell::host::onMorePath(toStdString(env, path));
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(isMoreAppShowFromService)(JNIEnv*, jclass,
                                                                 jboolean allowed) {
  shell::host::onMoreAppShowFromService(allowed == JNI_TRUE);
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(isshowFullAdAtLevelScreenFromService)(JNIEnv*, jclass,
                                                                             jboolean wanted) {
  shell::host::onFullAdAtLevelScreenFromService(wanted == JNI_TRUE);
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(PauseView)(JNIEnv*, jclass) {
  shell::host::onPauseView();
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(ResumeView)(JNIEnv*, jclass) {
  shell::host::onResumeView();
}

// Does nothing, but the symbol must exist: a Java call to a native method the VM cannot bind
// throws UnsatisfiedLinkError.
JNIEXPORT void JNICALL BRIDGE_CALLBACK(FullAdClosedCallback)(JNIEnv*, jclass, jboolean) {}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(getMoreAppImgPath)(JNIEnv* env, jclass, jobjectArray images,
                                                          jobjectArray links) {
  // The two lists are converted separately and their lengths are not compared here.
  shell::host::onMoreAppImgPath(toStringList(env, images), toStringList(env, links));
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(getMoreAppBtnImgPath)(JNIEnv* env, jclass,
                                                             jobjectArray images,
                                                             jobjectArray links) {
  shell::host::onMoreAppBtnImgPath(toStringList(env, images), toStringList(env, links));
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(getMoreAppExtras)(JNIEnv* env, jclass, jintArray values) {
  shell::host::onMoreAppExtras(toIntList(env, values));
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(InternetTrueCallback)(JNIEnv*, jclass) {
  // Two Java callbacks meet in one handler, which tells them apart by this flag.
  shell::host::onInternet(true);
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(InternetFalseCallback)(JNIEnv*, jclass) {
  shell::host::onInternet(false);
}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(SignInSuccessfully)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(SignOutSuccessfully)(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL BRIDGE_CALLBACK(ScaleMyView)(JNIEnv* env, jclass, jstring number) {
  // The number stays text here; no parsing or range check happens before it is handed on.
  shell::host::onScaleMyView(toStdString(env, number));
}

}  // extern "C"
