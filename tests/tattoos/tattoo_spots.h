/*
 * Fixes where the picker's buttons stand, so tests can tap by category or slot number; both tables
 * count from 1, with entry 0 a filler.
 */
#pragma once

#include "engine/base/geometry.h"

namespace tattoo_test {

using engine::Vec2;

// Places in the picker (its own space).
inline constexpr Vec2 kCategorySpots[6] = {{0, 0},     {201, 815}, {394, 815},
                                           {588, 815}, {201, 815}, {394, 815}};
inline constexpr Vec2 kFlowerButton{588, 815};
// Shared with category 4, so the page showing decides which is hit.
inline constexpr Vec2 kButterflyButton{201, 815};
inline constexpr Vec2 kNextPage{722, 811};
inline constexpr Vec2 kPreviousPage{65, 811};
inline constexpr Vec2 kClose{689.5f, 953.28f};
inline constexpr Vec2 kThumbnails[10] = {{0, 0},     {201, 682}, {394, 682}, {588, 682},
                                         {201, 505}, {394, 505}, {588, 505}, {201, 327},
                                         {394, 327}, {588, 327}};

}  // namespace tattoo_test
