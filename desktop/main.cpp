// The desktop launcher: the game in a window, or headless with a screenshot.
#include <cstdio>
#include <string>
#include <vector>

#include "activities/level_routes.h"
#include "desktop/game_run.h"
#include "desktop/launch_options.h"
#include "desktop/showcase_scene.h"
#include "desktop/vm_launch.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "shell/engine_identity.h"
#include "shell/game_application.h"

namespace {

// The game starts the way the host starts it: the module's entry, then the
// application's launch, on the view that is already there.
void startGame(bool showcase) {
  if (showcase) {
    engine::Director::getInstance()->runWithScene(desktop::ShowcaseScene::create());
    return;
  }
  installLevelRoutes();
  appInitEntry();
  if (engine::Application* app = engine::Application::getInstance()) app->onLaunch();
}

}  // namespace

int main(int argc, char** argv) {
  engine::EngineConfig identity = shell::engineIdentity();
  // Run from the build tree, the launcher finds the repo's stand-in sizes
  // even when --assets points elsewhere; the shipped module has no such path.
  identity.placeholderTablePath = BRINDLEMOOR_REPO_PLACEHOLDERS;
  engine::setEngineConfig(identity);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  desktop::LaunchOptions options = desktop::parseLaunchOptions(arguments);
  if (!options.error.empty() || options.help) {
    if (!options.error.empty()) std::fprintf(stderr, "%s\n", options.error.c_str());
    std::fputs(desktop::usageText(), options.help ? stdout : stderr);
    return options.help ? 0 : 2;
  }
  if (options.jvm) {
    if (options.jvmClassPath.empty()) options.jvmClassPath = BRINDLEMOOR_HOST_CLASS_PATH;
    if (options.modulePath.empty()) options.modulePath = BRINDLEMOOR_MODULE_PATH;
    return desktop::runInJavaVM(arguments, options);
  }
  desktop::applySettings(arguments, options);
  return desktop::runGame(options, [&] { startGame(options.showcase); });
}
