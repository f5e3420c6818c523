#pragma once

#include <string>
#include <string_view>

// Screen views and the tracker id, forwarded to the host's analytics class.
// A missing host method is logged (tag "GoogleAnalyticsJni") and skipped.
class GoogleAnalytics {
 public:
  GoogleAnalytics() = delete;

  static void setTrackerWithTrackingId(const std::string& id);
  static void sendScreen(const std::string& name);
};

// The name a scene reports: "Brindlemoor : <class name>".
std::string analyticsScreenName(std::string_view className);
