#pragma once

// What the dress-up and the photo shoot do alike: their listeners, their
// deferred steps, their box tests and the way out through the level button.

#include <functional>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/input/event_listener.h"

namespace engine {
class Node;
}

namespace dressup {

// A node takes a tap when its box (in its parent's space) holds the point,
// whatever its visibility; callers add their own "shown" or "idle" test.
bool hit(const engine::Node* node, engine::Vec2 point);
bool idle(const engine::Node* node);
int opacityOf(const engine::Node* node);

// Runs `step` on `layer` after `delay`; stopping the layer's actions drops it.
void runLater(engine::Node& layer, float delay, std::function<void()> step);

// The one-by-one touch listener of a scene, claiming every touch.
engine::RefPtr<engine::EventListenerTouchOneByOne> addTouchListener(
    engine::Node& layer, std::function<void(engine::Vec2 world)> began,
    std::function<void(engine::Vec2 world)> moved, std::function<void(engine::Vec2 world)> ended);
// A keyboard listener whose keys do nothing, added switched off.
engine::RefPtr<engine::EventListenerKeyboard> addIdleKeyListener(engine::Node& layer);

// The level button: everything the scene has running stops, the sounds too,
// the tap sounds, input goes off until the next scene turns it on, the button
// pulses once, and 0.5 s later `leave` runs.
void pressLevelButton(engine::Node& layer, engine::Node& button, std::function<void()> leave);
// The interstitial, then level selection through a short fade.
void openLevelSelection();

}  // namespace dressup
