#include "shell/host_settings.h"

#include <mutex>

namespace shell {
namespace {

std::string hostClass(const char* name) {
  return std::string(BRINDLEMOOR_HOST_PACKAGE_PATH) + "/" + name;
}

std::mutex gMutex;
HostSettings& current() {
  static HostSettings settings = defaultHostSettings();
  return settings;
}

}  // namespace

HostSettings defaultHostSettings() {
  HostSettings settings;
  settings.activityClass = hostClass("HostActivity");
  settings.advertClass = hostClass("AdvertActivity");
  settings.glViewClass = hostClass("HostGLView");
  settings.bridgeClass = hostClass("AndroidJNI");
  settings.analyticsClass = hostClass("AnalyticsBridge");
  return settings;
}

HostSettings hostSettings() {
  std::lock_guard lock(gMutex);
  return current();
}

void setHostSettings(const HostSettings& settings) {
  std::lock_guard lock(gMutex);
  current() = settings;
}

void resetHostSettings() {
  setHostSettings(defaultHostSettings());
}

}  // namespace shell
