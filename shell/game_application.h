#pragma once

#include "engine/director/application.h"
#include "shell/level_routes.h"

// The game as the engine's application: the launch sequence, and the sound and
// director state across background and foreground.
class GameApplication : public engine::Application {
 public:
  GameApplication() = default;

  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
  engine::GLContextAttributes glContextAttributes() const override;
};

// The module's entry, called by the platform glue when the host loads the
// module: makes a new application and deletes the one made before, if any.
void appInitEntry();

namespace shell {

// The scene the game starts on: the splash screen, unless a test puts its own.
void setFirstSceneFactory(SceneFactory factory);

}  // namespace shell
