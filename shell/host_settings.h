#pragma once

#include <string>

namespace shell {

// Where the host is: the class paths of the host's Java classes, the analytics
// property id and the hosts of the links the game opens. Each is a setting
// (engine::AppConfig: the key below, or BRINDLEMOOR_<KEY> in the environment);
// the class paths default to the build's host package, the rest to nothing.
struct HostSettings {
  std::string activityClass;   // host_activity_class: getInstance, showMore, hideMore, ...
  std::string advertClass;     // host_advert_class: showInterstitialAd
  std::string glViewClass;     // host_gl_view_class: multitouchon, multitouchoff
  std::string bridgeClass;     // host_bridge_class: AndroidJNI, taskbarRemoveCallback
  std::string analyticsClass;  // host_analytics_class: setTrackerWithTrackingId, sendScreen
  std::string trackingId;      // analytics_tracking_id
  std::string privacyHost;     // privacy_host: bare host name of the privacy page
  std::string storeHost;       // store_host: bare host name of the store page
};

// Read afresh at each call (thread-safe), so a changed setting takes effect at once.
HostSettings hostSettings();

namespace setting {
constexpr const char* kActivityClass = "host_activity_class";
constexpr const char* kAdvertClass = "host_advert_class";
constexpr const char* kGLViewClass = "host_gl_view_class";
constexpr const char* kBridgeClass = "host_bridge_class";
constexpr const char* kAnalyticsClass = "host_analytics_class";
constexpr const char* kTrackingId = "analytics_tracking_id";
constexpr const char* kPrivacyHost = "privacy_host";
constexpr const char* kStoreHost = "store_host";
}  // namespace setting

}  // namespace shell
