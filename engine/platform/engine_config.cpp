/*
 * Holds one process-wide configuration, created with its defaults on first use and replaced whole
 * by setEngineConfig.
 */
#include "engine/platform/engine_config.h"

#include <utility>

namespace engine {
namespace {

EngineConfig& configured() {
  static EngineConfig config;
  return config;
}

}  // namespace

const EngineConfig& engineConfig() {
  return configured();
}

void setEngineConfig(EngineConfig config) {
  configured() = std::move(config);
}

}  // namespace engine
