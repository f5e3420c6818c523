#pragma once

#include <cstdint>
#include <random>

#include "play_harness.h"

namespace play {

// The player's own dice, apart from the game's random source so the game's
// draws stay the game's.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  // A point anywhere on the design space.
  Vec2 point() { return {float(between(0, 768)), float(between(0, 1024))}; }

 private:
  std::mt19937 engine_;
};

// Seeded random play for about `seconds` of virtual time: taps, drags, a
// second finger while the first is down, back presses and pauses. The same
// dice play the same game.
void playRandomly(Harness& harness, Dice& dice, float seconds);

}  // namespace play
