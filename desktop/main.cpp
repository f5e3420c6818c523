// The desktop launcher: the game in a window, or headless with a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "activities/level_routes.h"
#include "catalog/scene_catalog.h"
#include "desktop/game_run.h"
#include "desktop/launch_options.h"
#include "desktop/session_record.h"
#include "desktop/showcase_scene.h"
#include "desktop/vm_launch.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "shell/game_application.h"

namespace {

int failWith(const std::string& message) {
  std::fprintf(stderr, "%s\n%s\n", message.c_str(), desktop::kUsageHint);
  return 2;
}

std::string sceneNames(const std::vector<play::CatalogScene>& catalog) {
  std::string names;
  for (const play::CatalogScene& scene : catalog) names += (names.empty() ? "" : " ") + scene.name;
  return names;
}

// --level and --design name a catalog scene; a replay starts where it was recorded.
std::string chosenScene(const desktop::LaunchOptions& options) {
  if (options.level == 10 && options.design > 0) return play::hairDesignSceneName(options.design);
  if (options.level > 0) return play::levelSceneName(options.level);
  if (!options.scene.empty() || options.replayPath.empty()) return options.scene;
  desktop::Session session;
  std::string ignored;  // a broken file is reported when the replay reads it
  return desktop::readSessionFile(options.replayPath, session, ignored) ? session.scene : "";
}

// The game starts the way the host starts it: the module's entry, then the
// application's launch, on the view that is already there; a chosen scene
// stands in for the splash screen.
void startGame(bool showcase, const play::CatalogScene* scene) {
  if (showcase) {
    engine::Director::getInstance()->runWithScene(desktop::ShowcaseScene::create());
    return;
  }
  installLevelRoutes();
  if (scene && scene->create) shell::setFirstSceneFactory(scene->create);
  appInitEntry();
  if (engine::Application* app = engine::Application::getInstance()) app->onLaunch();
}

}  // namespace

int main(int argc, char** argv) {
  // Lines come out in the order they were written, also into a captured log.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  desktop::LaunchOptions options = desktop::parseLaunchOptions(arguments);
  if (!options.error.empty()) return failWith(options.error);
  if (options.help) {
    std::fputs(desktop::usageText(), stdout);
    return 0;
  }
  const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
  if (options.listScenes) {
    for (const play::CatalogScene& scene : catalog) std::printf("%s\n", scene.name.c_str());
    return 0;
  }
  options.scene = chosenScene(options);
  const play::CatalogScene* scene = nullptr;
  if (!options.scene.empty()) {
    scene = play::findScene(catalog, options.scene);
    if (!scene) {
      const std::string what =
          options.level > 0
              ? "level " + std::to_string(options.level) +
                    (options.design > 0 ? " design " + std::to_string(options.design) : "") +
                    " is not built yet"
              : "no scene " + options.scene;
      return failWith(what + "; the scenes: " + sceneNames(catalog));
    }
  }
  if (options.jvm) {
    if (options.jvmClassPath.empty()) options.jvmClassPath = BRINDLEMOOR_HOST_CLASS_PATH;
    if (options.modulePath.empty()) options.modulePath = BRINDLEMOOR_MODULE_PATH;
    return desktop::runInJavaVM(arguments, options);
  }
  if (!desktop::applySettings(arguments, options)) {
    std::fprintf(stderr, "%s\n", desktop::kUsageHint);
    return 2;
  }
  return desktop::runGame(options, [&] { startGame(options.showcase, scene); });
}
