/*
 * Collects the host's class paths, tracker id and link hosts from AppConfig into a new value at
 * each call. Nothing is cached here, so callers that need a consistent set should keep one result.
 */
#include "shell/host_settings.h"

#include "engine/platform/app_config.h"

namespace shell {
namespace {

// The default joins package path and name with a slash, the JNI form: "a/b" and "HostGLView" give
// "a/b/HostGLView".
std::string hostClass(const char* key, const char* name) {
  return engine::AppConfig::get(key, std::string(BRINDLEMOOR_HOST_PACKAGE_PATH) + "/" + name);
}

}  // namespace

HostSettings hostSettings() {
  HostSettings settings;
  settings.activityClass = hostClass(setting::kActivityClass, "HostActivity");
  settings.advertClass = hostClass(setting::kAdvertClass, "AdvertActivity");
  settings.glViewClass = hostClass(setting::kGLViewClass, "HostGLView");
  settings.bridgeClass = hostClass(setting::kBridgeClass, "AndroidJNI");
  settings.analyticsClass = hostClass(setting::kAnalyticsClass, "AnalyticsBridge");
  settings.trackingId = engine::AppConfig::get(setting::kTrackingId);
  settings.privacyHost = engine::AppConfig::get(setting::kPrivacyHost);
  settings.storeHost = engine::AppConfig::get(setting::kStoreHost);
  return settings;
}

}  // namespace shell
