#pragma once

#include <cstdint>

// The salon's rules. Every target keeps its progress in its opacity; the
// counting rules say how one touch move changes it, each returning the new
// opacity, or the old one when the rule does not apply.
namespace salon {

// Cream dabs and foam blobs: +15 while at most 210. Done above 210.
constexpr uint8_t kWorkInStep = 15;
constexpr uint8_t kWorkInCeiling = 210;
uint8_t workIn(uint8_t opacity);
constexpr bool isWorkedIn(uint8_t opacity) {
  return opacity > kWorkInCeiling;
}

// Wet counters under the shower: +50 while at most 249; above 249 is full (255).
constexpr uint8_t kWetStep = 50;
constexpr uint8_t kWetCeiling = 249;
uint8_t wet(uint8_t opacity);
constexpr bool isFull(uint8_t opacity) {
  return opacity == 255;
}

// Foam and cream under the shower: -5 while above 9. Rinsed at 10 or below.
constexpr uint8_t kRinseStep = 5;
constexpr uint8_t kRinseFloor = 9;
uint8_t rinse(uint8_t opacity);
constexpr bool isRinsed(uint8_t opacity) {
  return opacity <= kRinseFloor + 1;
}

// Wet counters under the blower: -5, and 50 or less is dry (0).
constexpr uint8_t kDryStep = 5;
constexpr uint8_t kDryFloor = 50;
uint8_t dry(uint8_t opacity);

// The praise voice for `index` (1 to 20) given a random draw: an odd draw,
// or an index without a voice, says nothing (null).
const char* praiseVoice(int index, uint32_t draw);

// The blink's rhythm from two random draws: the first blink 3 to 10 s out,
// then a pause of up to 9 s (plus 1 s) between blinks.
struct BlinkTiming {
  float firstDelay;
  float pause;
};
BlinkTiming blinkTiming(uint32_t r1, uint32_t r2);

}  // namespace salon
