#pragma once

#include "engine/director/transition_scene.h"

namespace engine {

inline constexpr int kTransitionKindCount = 34;

// Every transition the engine has, by number:
//  0 cross-fade            1 fade through black     2-5 tiles from the bottom-left,
//  downwards, from the top-right, upwards           6-8 angular, horizontal, vertical flip
//  9 jump and zoom         10-13 move in from the bottom, left, right, top
//  14 page turn            15-21 progress: corner, horizontal, inside-out, outside-in,
//  radial anticlockwise, radial clockwise, vertical  22 roto-zoom   23 shrink and grow
//  24-27 slide in from the bottom, left, right, top  28 split columns   29 split rows
//  30 turn off tiles       31-33 zoom with angular, horizontal, vertical flip
// Any other number gives the fade through black, with a log line.
TransitionScene* createTransitionByIndex(int index, float duration, Scene* scene);

// A short name of kind `index` for logs ("?" outside the range).
const char* transitionKindName(int index);

}  // namespace engine
