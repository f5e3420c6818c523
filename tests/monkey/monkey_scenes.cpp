/*
 * Lists the scenes that random play can start from: the launch, then the levels and hairstyle
 * designs whose routes give a factory, each with a fixed seed.
 */
#include "monkey_scenes.h"

#include "activities/level_routes.h"
#include "shell/level_routes.h"

namespace play {

std::vector<MonkeyScene> monkeyScenes() {
  // The game from its first scene on, wherever the monkey's taps lead.
  std::vector<MonkeyScene> scenes{{"FromLaunch", nullptr, 1}};
  installLevelRoutes();
  for (int level = shell::kFirstLevel; level <= shell::kLastLevel; ++level) {
    // A number without a factory gets no entry; level 3 gets seed 103.
    if (shell::SceneFactory factory = shell::levelRoute(level))
      scenes.push_back({"Level" + std::to_string(level), factory, uint32_t(100 + level)});
  }
  for (int design = 1; design <= shell::kHairstyleDesigns; ++design) {
    if (shell::SceneFactory factory = shell::hairstyleRoute(design))
      scenes.push_back({"HairDesign" + std::to_string(design), factory, uint32_t(200 + design)});
  }
  shell::resetLevelRoutes();
  return scenes;
}

}  // namespace play
