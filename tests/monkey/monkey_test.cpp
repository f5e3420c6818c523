// Seeded random play of every scene the game has: taps, drags, a second
// finger and back presses for two simulated minutes each. It fails on a crash,
// on an error log line, on a scene the player can no longer leave or touch
// after a quiet spell, and, in the sanitizer build, on a memory error,
// undefined behaviour or a leak.
//
// BRINDLEMOOR_MONKEY_SEED shifts every scene's seed (0 by default) and
// BRINDLEMOOR_MONKEY_MINUTES sets the simulated minutes per scene (2).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "play_harness.h"
#include "random_play.h"
#include "catalog/scene_catalog.h"

namespace play {
namespace {

double numberFromEnvironment(const char* name, double fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  return (end && *end == '\0') ? value : fallback;
}

class MonkeyTest : public ::testing::TestWithParam<CatalogScene> {};

TEST_P(MonkeyTest, SurvivesRandomPlayAndStaysPlayable) {
  const auto seedShift = static_cast<uint32_t>(numberFromEnvironment("BRINDLEMOOR_MONKEY_SEED", 0));
  const double minutes = numberFromEnvironment("BRINDLEMOOR_MONKEY_MINUTES", 2);
  std::vector<std::string> errors;
  Harness::Options options;
  options.frameSize = {192, 256};
  Harness harness(options);
  engine::log::setSink(
      [&](engine::log::Level level, const std::string& tag, const std::string& message) {
        if (level >= engine::log::Level::Error) errors.push_back(tag + ": " + message);
      });
  engine::log::setMinimumLevel(engine::log::Level::Error);
  harness.boot();
  if (GetParam().create) engine::Director::getInstance()->replaceScene(GetParam().create());
  harness.step(2);
  Dice dice(GetParam().seed + seedShift);
  playRandomly(harness, dice, float(minutes * 60));
  const bool canGoOn = playerCanGoOnAfterQuiet(harness);
  engine::log::setMinimumLevel(engine::log::Level::Info);
  engine::log::setSink(nullptr);

  for (const std::string& line : errors) ADD_FAILURE() << "error logged: " << line;
  EXPECT_TRUE(canGoOn) << GetParam().name << " (seed " << GetParam().seed + seedShift
                       << "): neither the back key nor any touch is answered after a quiet spell";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(sceneCatalog()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace play
