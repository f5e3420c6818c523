#pragma once

#include <cstdint>

#include "engine/actions/actions.h"

// The small actions the hair-colouring scene runs on its sprites.
namespace hair_day {

// Sets the opacity at once (inside a sequence).
engine::FiniteTimeAction* opacityNow(uint8_t opacity);
// Scales to `peak` in 0.3 s and back to `rest` in 0.3 s, forever.
engine::Action* pulseForever(float peak, float rest = 1);
// A tapped button: to 0.9 in 0.1 s, then to `rest` in 0.1 s.
engine::FiniteTimeAction* buttonPress(float rest);

}  // namespace hair_day
