#include "shell/launch_settings.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/base/log.h"
#include "engine/platform/settings_store.h"

namespace shell {
namespace {

constexpr int kFirstSpineEntry = 1000;

// The flag key of one skeleton-data name: "SpineDataFlag_" and the name.
std::string spineDataFlagKey(const std::string& name) {
  const int length = std::snprintf(nullptr, 0, "SpineDataFlag_%s", name.c_str());
  std::string key(static_cast<size_t>(std::max(length, 0)) + 1, '\0');
  std::snprintf(key.data(), key.size(), "SpineDataFlag_%s", name.c_str());
  key.pop_back();
  return key;
}

// Clears the flag of each skeleton-data name stored under "1000" up to the
// stored "SpineResetData".
void clearSpineDataFlags(engine::SettingsStore& store) {
  const int last = store.getIntegerForKey("SpineResetData", 0);
  if (last < kFirstSpineEntry) return;
  // The bound comes from the store: a corrupt one must not hang the launch.
  if (int64_t{last} - kFirstSpineEntry >= kMaxSpineResetEntries) {
    engine::log::warning("main", "SpineResetData %d is out of range; not walked", last);
    return;
  }
  for (int64_t i = kFirstSpineEntry; i <= last; ++i) {
    const std::string name = store.getStringForKey(std::to_string(i), "");
    store.setBoolForKey(spineDataFlagKey(name), false);
  }
  store.flush();
}

}  // namespace

void writeLaunchSettings(engine::SettingsStore& store) {
  clearSpineDataFlags(store);
  store.setIntegerForKey("SpineIndex", 1);
  store.flush();
  store.setBoolForKey("IsAppOpenFirsTime_Spine", false);
  store.flush();
  store.setIntegerForKey("SpineResetData", kFirstSpineEntry);
  store.flush();
  store.setFloatForKey("AdScaleRatio", 1.0f);
  store.flush();
  store.setFloatForKey("Scale_Ratio", 1.0f);
  store.flush();
  store.setBoolForKey("Ad_Gravity_Bottom", false);
  store.flush();
}

}  // namespace shell
