#pragma once

#include "engine/base/geometry.h"

namespace spa_test {

using engine::Vec2;

// Icons by their place on the panel (the layer points the player taps).
inline constexpr Vec2 kNextArrow{714, 182};
inline constexpr Vec2 kPreviousArrow{54, 182};
// Puts a shower's probe on the mask test copies at (385, 664).
inline constexpr Vec2 kShowerOverMask{405, 864};
// Puts the steamer on the face: two points, so every move is a real one.
inline constexpr Vec2 kSteamSpots[2]{{385, 664}, {386, 664}};
inline constexpr Vec2 kCucumberOnLeftEye{291, 695};
inline constexpr Vec2 kCucumberOnRightEye{491, 695};
// Puts the cucumber shower's probe at (375, 550), in its zone.
inline constexpr Vec2 kShowerOverCucumbers{395, 750};

}  // namespace spa_test
