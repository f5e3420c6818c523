#pragma once

#include <functional>

namespace engine {
class Node;
}

// A press that leaves the level (its home button): everything the level had
// running stops (timers, per-frame update, actions, sounds), the tap sounds,
// input goes off until the next scene turns it on, and the button pulses
// (0.2 s to 0.9 across and 0.9 x BtnScaleY up, 0.2 s back) before `leave` runs.
void pressLeavingButton(engine::Node& level, engine::Node& button, std::function<void()> leave);
