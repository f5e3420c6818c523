// Seeded random play of every scene the game has: taps, drags, a second
// finger and back presses for two simulated minutes each. It fails on a crash
// and, in the sanitizer build, on a memory error, undefined behaviour or a leak.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "monkey_scenes.h"
#include "play_harness.h"

namespace play {
namespace {

constexpr float kMinutes = 2;

// The monkey's own dice, apart from the game's random source so the game's
// draws stay the game's.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  Vec2 point() { return {float(between(0, 768)), float(between(0, 1024))}; }

 private:
  std::mt19937 engine_;
};

void playRandomly(Harness& harness, Dice& dice, float seconds) {
  const uint64_t end = engine::Director::getInstance()->getTotalFrames() + uint64_t(seconds * 60);
  while (engine::Director::getInstance()->getTotalFrames() < end) {
    const int roll = dice.between(0, 99);
    if (roll < 40) {
      harness.tap(dice.point());
    } else if (roll < 75) {
      std::vector<Vec2> path{dice.point()};
      for (int i = dice.between(3, 30); i > 0; --i)
        path.push_back(path.back() +
                       Vec2(float(dice.between(-40, 40)), float(dice.between(-40, 40))));
      harness.drag(path);
    } else if (roll < 85) {
      // Two fingers at once: the second lands, moves and lifts while the first is down.
      harness.press(dice.point(), 0);
      harness.press(dice.point(), 1);
      harness.moveTo(dice.point(), 1);
      harness.moveTo(dice.point(), 0);
      harness.release(1);
      harness.release(0);
    } else if (roll < 88) {
      harness.back();
    } else {
      harness.step(dice.between(1, 90));
    }
  }
}

class MonkeyTest : public ::testing::TestWithParam<MonkeyScene> {};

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

INSTANTIATE_TEST_SUITE_P(EveryScene, MonkeyTest, ::testing::ValuesIn(monkeyScenes()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace play
