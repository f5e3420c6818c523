// Seeded random play of every scene the game has: taps, drags, a second
// finger and back presses for two simulated minutes each. It fails on a crash
// and, in the sanitizer build, on a memory error, undefined behaviour or a leak.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "play_harness.h"
#include "random_play.h"
#include "scene_catalog.h"

namespace play {
namespace {

constexpr float kMinutes = 2;

class MonkeyTest : public ::testing::TestWithParam<CatalogScene> {};

TEST_P(MonkeyTest, SurvivesRandomPlay) {
  Harness::Options options;
  options.frameSize = {192, 256};
  Harness harness(options);
  engine::log::setMinimumLevel(engine::log::Level::Error);
  harness.boot();
  if (GetParam().create) engine::Director::getInstance()->replaceScene(GetParam().create());
  harness.step(2);
  Dice dice(GetParam().seed);
  playRandomly(harness, dice, kMinutes * 60);
  engine::log::setMinimumLevel(engine::log::Level::Info);
  SUCCEED() << GetParam().name << " survived";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(sceneCatalog()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace play
