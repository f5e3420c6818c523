#include "desktop/game_run.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "desktop/host_loop.h"
#include "desktop/shipped_files.h"
#include "engine/base/random.h"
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

bool given(engine::Size size) {
  return size.width > 0 && size.height > 0;
}

uint64_t framesOf(float seconds) {
  return static_cast<uint64_t>(std::max(1L, std::lround(seconds * 60)));
}

// The run's length: --seconds, else a replay's own length, else (headless) 3 s.
RunPlan planFor(const LaunchOptions& options, bool headless, const Session* replay) {
  RunPlan plan;
  if (options.secondsGiven || (headless && !replay)) plan.frames = framesOf(options.seconds);
  if (!options.secondsGiven && replay) plan.frames = replay->endFrame;
  plan.screenshot = options.screenshot;
  plan.screenshotEvery = options.screenshotEvery;
  plan.replay = replay;
  return plan;
}

int runHeadlessGame(const LaunchOptions& options, RunPlan plan,
                    const std::function<void()>& start) {
  const engine::Size frame = given(options.frameSize) ? options.frameSize : kDesignSize;
  engine::RefPtr<engine::HeadlessGLView> view =
      engine::HeadlessGLView::create("Brindlemoor", frame);
  if (!view) {
    std::fprintf(stderr, "no headless GL ES 2 context; cannot run\n");
    return 1;
  }
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  start();
  if (plan.screenshot.empty())
    plan.screenshot = engine::FileUtils::getInstance()->getWritablePath() + "screenshot.png";
  const bool written = runHeadless(*view, plan);
  const float seconds = engine::Director::getInstance()->getTotalFrames() / 60.0f;
  engine::Director::resetInstance();
  if (!written) {
    std::fprintf(stderr, "the screenshot could not be written to %s\n", plan.screenshot.c_str());
    return 1;
  }
  std::printf("headless run of %.2f s; screenshot: %s\n", seconds, plan.screenshot.c_str());
  return 0;
}

// -1 when no window opens.
int runWindowedGame(const LaunchOptions& options, const RunPlan& plan,
                    const std::function<void()>& start) {
  engine::RefPtr<engine::WindowGLView> view = engine::WindowGLView::create(
      "Brindlemoor", given(options.frameSize) ? options.frameSize : windowSizeForScreen());
  if (!view) return -1;
  view->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
  engine::Director::getInstance()->setView(view.get());
  start();
  const bool written = runWindow(*view, plan);
  engine::Director::resetInstance();
  if (!written) {
    std::fprintf(stderr, "the screenshot could not be written to %s\n", plan.screenshot.c_str());
    return 1;
  }
  if (!plan.screenshot.empty()) std::printf("screenshot: %s\n", plan.screenshot.c_str());
  return 0;
}

// Files the run writes may go to a folder not made yet (a gallery's).
void makeFolderFor(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code ignored;  // an unwritable place is reported when the file is written
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
}

int play(LaunchOptions& options, RunPlan plan, const std::function<void()>& start) {
  if (!options.headless && !hasDisplay()) {
    std::printf("no display; running headless instead\n");
    options.headless = true;
  }
  if (!options.headless) {
    const int result = runWindowedGame(options, plan, start);
    if (result >= 0) return result;
    std::printf("no window could be opened; running headless instead\n");
    options.headless = true;
    if (plan.frames == 0) plan.frames = framesOf(options.seconds);
  }
  return runHeadlessGame(options, plan, start);
}

}  // namespace

bool applySettings(const std::vector<std::string>& arguments, const LaunchOptions& options) {
  engine::AppConfig::applyArguments(arguments);
  if (!options.assets.empty()) engine::AppConfig::set("assets", options.assets);
  if (!useAssetFolders(engine::AppConfig::get("assets"))) return false;
  engine::Placeholders::reloadTable();
  checkWritableFolder();
  return true;
}

int runGame(LaunchOptions options, const std::function<void()>& start) {
  Session replay;
  if (!options.replayPath.empty()) {
    std::string error;
    if (!readSessionFile(options.replayPath, replay, error)) {
      std::fprintf(stderr, "--replay %s: %s\n", options.replayPath.c_str(), error.c_str());
      return 2;
    }
  }
  RunPlan plan = planFor(options, options.headless || !hasDisplay(),
                         options.replayPath.empty() ? nullptr : &replay);
  Session recording;
  recording.scene = options.scene;
  if (!options.recordPath.empty()) plan.recording = &recording;
  for (const std::string& path : {options.screenshot, options.recordPath})
    if (!path.empty()) makeFolderFor(path);
  engine::Random::shared().seed(kRunSeed);
  const int result = play(options, plan, start);
  if (plan.recording) {
    if (!writeSessionFile(options.recordPath, recording)) {
      std::fprintf(stderr, "the session could not be written to %s\n", options.recordPath.c_str());
      return 1;
    }
    std::printf("session of %llu frames recorded: %s\n",
                static_cast<unsigned long long>(recording.endFrame), options.recordPath.c_str());
  }
  return result;
}

}  // namespace desktop
