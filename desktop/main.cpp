// The desktop launcher: the game in a window, or headless with a screenshot.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>

#include "activities/level_routes.h"
#include "desktop/host_loop.h"
#include "desktop/launch_options.h"
#include "desktop/showcase_scene.h"
#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/platform/app_config.h"
#include "engine/platform/file_utils.h"
#include "engine/render/gl_view.h"
#include "engine/render/placeholder.h"
#include "engine/render/window_gl_view.h"
#include "shell/game_application.h"

namespace {

constexpr engine::Size kDesignSize{768, 1024};

bool hasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// The design size scaled down to fit the screen's usable area.
engine::Size windowSizeForScreen() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
      usable.w <= 0 || usable.h <= 0)
    return kDesignSize;
  const float scale =
      std::min({1.0f, 0.95f * usable.w / kDesignSize.width, 0.95f * usable.h / kDesignSize.height});
  return kDesignSize * scale;
}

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

int runHeadlessGame(const desktop::LaunchOptions& options) {
  engine::RefPtr<engine::HeadlessGLView> view =
      engine::HeadlessGLView::create("Brindlemoor", kDesignSize);
  if (!view) {
    std::fprintf(stderr, "no headless GL ES 2 context; cannot run\n");
    return 1;
  }
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  startGame(options.showcase);
  const std::string path =
      options.screenshot.empty()
          ? engine::FileUtils::getInstance()->getWritablePath() + "screenshot.png"
          : options.screenshot;
  const bool written = desktop::runHeadless(*view, options.seconds, path);
  engine::Director::resetInstance();
  if (!written) {
    std::fprintf(stderr, "the screenshot could not be written to %s\n", path.c_str());
    return 1;
  }
  std::printf("headless run of %.2f s; screenshot: %s\n", options.seconds, path.c_str());
  return 0;
}

int runWindowedGame(const desktop::LaunchOptions& options) {
  engine::RefPtr<engine::WindowGLView> view =
      engine::WindowGLView::create("Brindlemoor", windowSizeForScreen());
  if (!view) return -1;
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  startGame(options.showcase);
  desktop::runWindow(*view);
  engine::Director::resetInstance();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::AppConfig::applyArguments(arguments);
  desktop::LaunchOptions options = desktop::parseLaunchOptions(arguments);
  if (!options.error.empty() || options.help) {
    if (!options.error.empty()) std::fprintf(stderr, "%s\n", options.error.c_str());
    std::fputs(desktop::usageText(), options.help ? stdout : stderr);
    return options.help ? 0 : 2;
  }
  if (!options.assets.empty()) {
    engine::AppConfig::set("assets", options.assets);
    engine::FileUtils::getInstance()->setAssetRoot(options.assets);
  }
  engine::Placeholders::reloadTable();

  if (!options.headless && !hasDisplay()) {
    std::printf("no display; running headless instead\n");
    options.headless = true;
  }
  if (!options.headless) {
    const int result = runWindowedGame(options);
    if (result >= 0) return result;
    std::printf("no window could be opened; running headless instead\n");
  }
  return runHeadlessGame(options);
}
