#pragma once

#include "engine/platform/engine_config.h"

namespace shell {

// The game's design size: the layout is drawn for it and scaled to the window.
inline constexpr engine::Size kDesignSize{768, 1024};

// Who the engine runs for. The module and the launcher hand this to the engine
// before anything else starts (header-only, so test programs of the engine
// alone use the same names).
inline engine::EngineConfig engineIdentity() {
  engine::EngineConfig config;
  config.applicationName = "brindlemoor";
  config.environmentPrefix = "BRINDLEMOOR_";
  config.dataFolderName = "brindlemoor";
  config.fallbackDesignSize = kDesignSize;
  return config;
}

}  // namespace shell
