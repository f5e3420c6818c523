#include "shell/scene_change.h"

#include <string>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/transitions/transition_fade.h"
#include "shell/level_screen.h"
#include "toolkit/transition_round_fade.h"

namespace shell {

void changeScene(engine::Scene* scene, TransitionKind transition, float seconds) {
  engine::Scene* shown =
      transition == TransitionKind::RoundFade
          ? static_cast<engine::Scene*>(TransitionRoundFade::create(seconds, scene))
          : engine::TransitionFade::create(seconds, scene);
  engine::Director::getInstance()->replaceScene(shown);
}

void openRoute(const SceneChange& change) {
  engine::Scene* scene = change.factory ? change.factory() : nullptr;
  // A scene whose set-up failed comes back empty, and would leave the game as
  // dead as no scene at all.
  if (!scene || scene->getChildrenCount() == 0) {
    engine::log::warning("SceneChange", "no scene for %s; back to level selection",
                         std::string(change.sceneName).c_str());
    changeScene(Level_screen::createScene(), TransitionKind::Fade, 0.1f);
    return;
  }
  changeScene(scene, change.transition, change.seconds);
}

}  // namespace shell
