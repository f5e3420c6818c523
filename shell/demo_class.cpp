/*
 * Turns the scenes' requests into calls of static host methods without arguments, taking the class
 * name from the host settings and the method name from the request.
 */
#include "shell/demo_class.h"

#include <string>

#include "engine/jni/static_call.h"
#include "shell/host_settings.h"

namespace {

using ClassOf = std::string shell::HostSettings::*;

// Fire and forget: the host's answer, or its absence, changes nothing here.
void callHost(ClassOf hostClass, const char* method) {
  // The member pointer picks which class name to read from the settings, at the time of the call.
  // "()V" means no arguments and no result.
  engine::jni::callStaticVoidMethod(shell::hostSettings().*hostClass, method, "()V");
}

constexpr ClassOf kActivity = &shell::HostSettings::activityClass;

}  // namespace

void demoClass::getInstance() {
  callHost(kActivity, "getInstance");
}

void demoClass::VOKPromotion_ShowMoreButton() {
  callHost(kActivity, "showMore");
}

void demoClass::VOKPromotion_HideMoreButton() {
  callHost(kActivity, "hideMore");
}

void demoClass::VOKPromotion_ShowHomeScreenPopup(bool homeScreenShown) {
  // Since no argument can be passed, the flag is carried by the choice of method name.
  callHost(kActivity, homeScreenShown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::setMultiTouchOn(bool on) {
  callHost(&shell::HostSettings::glViewClass, on ? "multitouchon" : "multitouchoff");
}

void demoClass::ShowFullScreenAd() {
  callHost(&shell::HostSettings::advertClass, "showInterstitialAd");
}

void demoClass::MoreAppBTNOnClickListener(bool /*unused*/) {
  callHost(kActivity, "MoreAppBTNOnClickListenerF");
}

void demoClass::Open_Share_Sheet() {}
