// Seeded random play of every scene the game has: taps, drags, a second
// finger and back presses for half a simulated minute each (CI plays two). It fails on a crash,
// on an error log line, on a scene where nothing the player does shows an
// answer after a quiet spell (a soft lock), and, in the sanitizer build, on a
// memory error, undefined behaviour or a leak. Every scene as it starts must
// answer too, so the soft-lock probe is known to pass what is playable.
//
// BRINDLEMOOR_MONKEY_SEED shifts every scene's seed (0 by default) and
// BRINDLEMOOR_MONKEY_MINUTES sets the simulated minutes per scene (0.5).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "catalog/scene_catalog.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "play_harness.h"
#include "random_play.h"
#include "soft_lock_probe.h"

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
  const double minutes = numberFromEnvironment("BRINDLEMOOR_MONKEY_MINUTES", 0.5);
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
  const GoOnProbe probe = probePlayerCanGoOn(harness);
  engine::log::setMinimumLevel(engine::log::Level::Info);
  engine::log::setSink(nullptr);

  for (const std::string& line : errors) ADD_FAILURE() << "error logged: " << line;
  EXPECT_TRUE(probe.canGoOn) << GetParam().name << " (seed " << GetParam().seed + seedShift
                             << "), after a quiet spell: " << probe.answer;
}

TEST_P(MonkeyTest, AnswersThePlayerAsItStarts) {
  Harness::Options options;
  options.frameSize = {192, 256};
  Harness harness(options);
  harness.boot();
  if (GetParam().create) engine::Director::getInstance()->replaceScene(GetParam().create());
  harness.step(2);
  const GoOnProbe probe = probePlayerCanGoOn(harness);
  EXPECT_TRUE(probe.canGoOn) << GetParam().name << ": " << probe.answer;
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(sceneCatalog()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace play
