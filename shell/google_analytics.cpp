/*
 * Passes the tracker id and screen names to static methods of the host class that hostSettings()
 * names. That class is looked up for each call, so a changed setting counts from the next call on.
 */
#include "shell/google_analytics.h"

#include "engine/base/log.h"
#include "engine/jni/static_call.h"
#include "shell/host_settings.h"

namespace {

constexpr const char* kTag = "GoogleAnalyticsJni";

void callAnalytics(const char* method, const std::string& text) {
  // The signature stands for one String argument and no result; both host methods must have that
  // form to be found.
  const engine::jni::CallResult result = engine::jni::callStaticVoidMethod(
      shell::hostSettings().analyticsClass, method, "(Ljava/lang/String;)V", text);
  if (!engine::jni::methodFound(result)) {
    engine::log::debug(kTag, "Failed to find static method of %s", method);
  }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
  callAnalytics("setTrackerWithTrackingId", id);
}

void GoogleAnalytics::sendScreen(const std::string& name) {
  engine::log::debug(kTag, "called");
  callAnalytics("sendScreen", name);
}

std::string analyticsScreenName(std::string_view className) {
  return "Brindlemoor : " + std::string(className);
}
