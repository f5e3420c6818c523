#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace engine {

// What the engine is told about the application it runs, since it knows none:
// the module and the launcher fill one before anything else starts.
struct EngineConfig {
  // Names the engine's own threads ("<name>-native").
  std::string applicationName = "app";
  // Settings are read from environment variables <prefix><KEY>.
  std::string environmentPrefix = "APP_";
  // The writable folder's name under the user's data folder.
  std::string dataFolderName = "app";
  // The window size before a view gives one.
  Size fallbackDesignSize{800, 600};
  // A stand-in size table to read when the asset folder holds none (empty: none).
  std::string placeholderTablePath;
};

const EngineConfig& engineConfig();
void setEngineConfig(EngineConfig config);

}  // namespace engine
