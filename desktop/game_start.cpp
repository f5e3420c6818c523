/*
 * Puts the level routes and a chosen first scene in place before the launch; a null scene or empty
 * create changes nothing there.
 */
#include "desktop/game_start.h"

#include "activities/level_routes.h"
#include "catalog/scene_catalog.h"
#include "engine/director/application.h"
#include "shell/game_application.h"

namespace desktop {

void startGame(const play::CatalogScene* scene) {
  installLevelRoutes();
  if (scene && scene->create) shell::setFirstSceneFactory(scene->create);
  appInitEntry();
  if (engine::Application* app = engine::Application::getInstance()) app->onLaunch();
}

}  // namespace desktop
