#pragma once

#include "shell/level_routes.h"

namespace engine {
class Scene;
}

namespace shell {

// Replaces the running scene with `scene` through the given transition.
void changeScene(engine::Scene* scene, TransitionKind transition, float seconds);

// Builds the route's scene and changes to it. A route without a scene (an
// activity not registered, a level out of range, a set-up that failed and left
// its scene empty) goes back to level selection
// through a 0.1 s fade instead: the leaving press has already switched input
// off, so staying would leave the game dead.
void openRoute(const SceneChange& change);

}  // namespace shell
