#pragma once

namespace engine {
class SettingsStore;
}

namespace shell {

// The settings every launch writes: the skeleton-data flags named under
// "1000" and up are cleared, then the fixed keys are set again.
void writeLaunchSettings(engine::SettingsStore& store);

// More entries than this under "SpineResetData" can only be a corrupt store.
constexpr int kMaxSpineResetEntries = 10000;

}  // namespace shell
