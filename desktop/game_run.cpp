#include "desktop/game_run.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "desktop/host_loop.h"
#include "engine/director/director.h"
#include "engine/platform/app_config.h"
#include "engine/platform/file_utils.h"
#include "engine/render/gl_view.h"
#include "engine/render/placeholder.h"
#include "engine/render/window_gl_view.h"

namespace desktop {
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

int runHeadlessGame(const LaunchOptions& options, const std::function<void()>& start) {
  engine::RefPtr<engine::HeadlessGLView> view =
      engine::HeadlessGLView::create("Brindlemoor", kDesignSize);
  if (!view) {
    std::fprintf(stderr, "no headless GL ES 2 context; cannot run\n");
    return 1;
  }
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  start();
  const std::string path =
      options.screenshot.empty()
          ? engine::FileUtils::getInstance()->getWritablePath() + "screenshot.png"
          : options.screenshot;
  const bool written = runHeadless(*view, options.seconds, path);
  engine::Director::resetInstance();
  if (!written) {
    std::fprintf(stderr, "the screenshot could not be written to %s\n", path.c_str());
    return 1;
  }
  std::printf("headless run of %.2f s; screenshot: %s\n", options.seconds, path.c_str());
  return 0;
}

// -1 when no window opens.
int runWindowedGame(const std::function<void()>& start) {
  engine::RefPtr<engine::WindowGLView> view =
      engine::WindowGLView::create("Brindlemoor", windowSizeForScreen());
  if (!view) return -1;
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  start();
  runWindow(*view);
  engine::Director::resetInstance();
  return 0;
}

}  // namespace

void applySettings(const std::vector<std::string>& arguments, const LaunchOptions& options) {
  engine::AppConfig::applyArguments(arguments);
  if (!options.assets.empty()) {
    engine::AppConfig::set("assets", options.assets);
    engine::FileUtils::getInstance()->setAssetRoot(options.assets);
  }
  engine::Placeholders::reloadTable();
}

int runGame(LaunchOptions options, const std::function<void()>& start) {
  if (!options.headless && !hasDisplay()) {
    std::printf("no display; running headless instead\n");
    options.headless = true;
  }
  if (!options.headless) {
    const int result = runWindowedGame(start);
    if (result >= 0) return result;
    std::printf("no window could be opened; running headless instead\n");
  }
  return runHeadlessGame(options, start);
}

}  // namespace desktop
