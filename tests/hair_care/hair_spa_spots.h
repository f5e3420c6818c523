#pragma once

#include "engine/base/geometry.h"

namespace hair_spa_test {

using engine::Vec2;

// Where the player touches to work each step: the products' rest points (the
// blower's lies off screen, so its visible right end), and the spots that put
// each product's working point on its target.
inline constexpr Vec2 kBlowerGrip{25, 35};
inline constexpr Vec2 kHairSpot{377, 369};
inline constexpr Vec2 kConditionerSpot{354, 295};       // hit sprite on the layer's centre
inline constexpr Vec2 kConditionerRinseSpot{414, 620};  // the shower's hit sprite there too
inline constexpr Vec2 kOverHairFromAbove{377, 319};     // steamer and perfume sit 50 higher
inline constexpr Vec2 kShampooHitOffset{20, 75};
inline constexpr float kShowerMaxTouchY = 789;

}  // namespace hair_spa_test
