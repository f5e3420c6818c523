#pragma once

// What the dress-up and the photo shoot do alike: their deferred steps, their
// idle and opacity tests and the way out through the level button.

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

namespace dressup {

// A node takes a tap when its box holds the point (boxHolds), whatever its
// visibility; callers add their own "shown" or "idle" test.
bool idle(const engine::Node* node);
int opacityOf(const engine::Node* node);

// Runs `step` on `layer` after `delay`; stopping the layer's actions drops it.
void runLater(engine::Node& layer, float delay, std::function<void()> step);

// The level button: everything the scene has running stops, the sounds too,
// the tap sounds, input goes off until the next scene turns it on, the button
// pulses once, and 0.5 s later `leave` runs.
void pressLevelButton(engine::Node& layer, engine::Node& button, std::function<void()> leave);
// The interstitial, then level selection through a short fade.
void openLevelSelection();

}  // namespace dressup
