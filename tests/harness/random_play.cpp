#include "random_play.h"

#include <vector>

#include "engine/director/director.h"

namespace play {

void playRandomly(Harness& harness, Dice& dice, float seconds) {
  const auto frames = [] { return engine::Director::getInstance()->getTotalFrames(); };
  const uint64_t end = frames() + uint64_t(seconds * 60);
  while (frames() < end) {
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
      // A pause ends with the play, so short plays stay short.
      for (int i = dice.between(1, 90); i > 0 && frames() < end; --i) harness.step();
    }
  }
}

}  // namespace play
