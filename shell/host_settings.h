#pragma once

#include <string>

namespace shell {

// Where the host is: the class paths of the host's Java classes, the analytics
// property id and the hosts of the links the game opens. None is fixed in code
// beyond a default.
struct HostSettings {
  std::string activityClass;   // getInstance, showMore, hideMore, mainScreen*, MoreAppBTN*
  std::string advertClass;     // showInterstitialAd
  std::string glViewClass;     // multitouchon, multitouchoff
  std::string bridgeClass;     // AndroidJNI: taskbarRemoveCallback and the native callbacks
  std::string analyticsClass;  // setTrackerWithTrackingId, sendScreen
  std::string trackingId;      // analytics property id
  std::string privacyHost;     // bare host name of the privacy page
  std::string storeHost;       // bare host name of the store page
};

// The host classes of the build's host package, no tracking id, no link hosts.
HostSettings defaultHostSettings();

// Thread-safe: callbacks read these on host threads.
HostSettings hostSettings();
void setHostSettings(const HostSettings& settings);
void resetHostSettings();

}  // namespace shell
