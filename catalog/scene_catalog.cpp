#include "catalog/scene_catalog.h"

#include <map>

#include "activities/cleaning/phase2_second_view.h"
#include "activities/level_routes.h"
#include "game_state/globals.h"
#include "shell/email_popup.h"
#include "shell/introduction_popup.h"
#include "shell/level_routes.h"
#include "shell/level_screen.h"
#include "shell/loading_scene.h"
#include "shell/main_screen.h"
#include "shell/splash_screen.h"

namespace play {
namespace {

// The loading interlude and the story come after a level was chosen.
engine::Scene* afterChoosingTheFirstLevel(engine::Scene* (*create)()) {
  touch_level = shell::kFirstLevel;
  return create();
}

// A level's scene as the player reaches it: with its level (and hairstyle)
// chosen, so its popup's replay and its back key lead where they would.
std::function<engine::Scene*()> chosen(int level, int hairstyle, shell::SceneFactory factory) {
  return [=] {
    touch_level = level;
    if (hairstyle > 0) WhichHairStyle = hairstyle;
    return factory();
  };
}

}  // namespace

std::vector<CatalogScene> sceneCatalog() {
  // The game from its first scene on, wherever the taps lead.
  std::vector<CatalogScene> scenes{
      {"FromLaunch", nullptr, 1},
      {"SplashScreen", &SplashScreen::createScene, 2},
      {"Main_Screen", &Main_Screen::scene, 3},
      {"Level_screen", &Level_screen::createScene, 4},
      {"LoadingScene", [] { return afterChoosingTheFirstLevel(&LoadingScene::createScene); }, 5},
      {"IntroductionPopup",
       [] { return afterChoosingTheFirstLevel(&IntroductionPopup::createScene); }, 6},
      // Level 14, the rating screen.
      {"Email_Popup", &Email_Popup::createScene, 7},
  };
  installLevelRoutes();
  for (int level = shell::kFirstLevel; level <= shell::kLastLevel; ++level) {
    if (level == shell::kRatingLevel) continue;  // a screen, listed above
    if (shell::SceneFactory factory = shell::levelRoute(level))
      scenes.push_back({levelSceneName(level), chosen(level, 0, factory), uint32_t(100 + level)});
  }
  // The clean-up's second phase follows its first and has no route of its own.
  scenes.push_back({"Level5_second_view", chosen(5, 0, &second_view::scene), 150});
  for (int design = 1; design <= shell::kHairstyleDesigns; ++design) {
    if (shell::SceneFactory factory = shell::hairstyleRoute(design))
      scenes.push_back({hairDesignSceneName(design),
                        chosen(shell::kHairstyleLevel, design, factory), uint32_t(200 + design)});
  }
  shell::resetLevelRoutes();
  return scenes;
}

std::string levelSceneName(int level) {
  return level == shell::kRatingLevel ? "Email_Popup" : "Level" + std::to_string(level);
}

std::string hairDesignSceneName(int design) {
  return "HairDesign" + std::to_string(design);
}

std::string catalogNameOfClass(const std::string& className) {
  // Each level's route names the factory it calls ("HairDayView::scene"),
  // whose class is the level's game layer. Read once; routes installed here
  // for the reading are put back as they were.
  static const std::map<std::string, std::string> kLevelOfClass = [] {
    const bool installed = static_cast<bool>(shell::levelRoute(shell::kFirstLevel));
    if (!installed) installLevelRoutes();
    std::map<std::string, std::string> names;
    for (int level = shell::kFirstLevel; level <= shell::kLastLevel; ++level) {
      const std::string factory = shell::levelSceneName(level);
      names.emplace(factory.substr(0, factory.find("::")), levelSceneName(level));
    }
    // The clean-up's second phase has no route of its own.
    names.emplace("second_view", "Level5_second_view");
    if (!installed) shell::resetLevelRoutes();
    return names;
  }();
  const auto found = kLevelOfClass.find(className);
  return found == kLevelOfClass.end() ? className : found->second;
}

const CatalogScene* findScene(const std::vector<CatalogScene>& catalog, const std::string& name) {
  for (const CatalogScene& scene : catalog)
    if (scene.name == name) return &scene;
  return nullptr;
}

}  // namespace play
