/*
 * Sets up a run from the launch options, plays it in a window or headless, and turns the outcome
 * into an exit code. The replay is read and the output files are checked first; then play picks a
 * path, which creates the view, hands it to the director and calls the start step. That step needs
 * the view in place, because the session head takes its frame size from there. A path that got its
 * view resets the director before it returns.
 */
#include "desktop/game_run.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "desktop/host_loop.h"
#include "desktop/output_files.h"
#include "desktop/replay_check.h"
#include "desktop/session_recorder.h"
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
  // A variable that is set but empty counts as no display.
  return (x11 && *x11) || (wayland && *wayland);
}

// The design size scaled down to fit the screen's usable area.
engine::Size windowSizeForScreen() {
  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayUsableBounds(0, &usable) != 0 ||
      usable.w <= 0 || usable.h <= 0)
    return kDesignSize;
  // The factor is capped at 1, so the window never exceeds the design size. A usable area of 1366
  // x 768 gives 0.95 * 768 / 1024 = 0.7125, a window of about 547 x 730.
  const float scale =
      std::min({1.0f, 0.95f * usable.w / kDesignSize.width, 0.95f * usable.h / kDesignSize.height});
  return kDesignSize * scale;
}

// A size with a zero or negative side means none was chosen, and callers put their own default in
// its place.
bool given(engine::Size size) {
  return size.width > 0 && size.height > 0;
}

// Rounds to whole frames at 60 a second, with at least one: 2.5 s is 150 frames, 0.001 s is 1.
uint64_t framesOf(float seconds) {
  return static_cast<uint64_t>(std::max(1L, std::lround(seconds * 60)));
}

// The run's length: --seconds, else a replay's own length, else (headless) 3 s.
RunPlan planFor(const LaunchOptions& options, bool headless, const Session* replay) {
  RunPlan plan;
  // A windowed run with neither --seconds nor a replay gets no length here; play supplies one if
  // that run has to go headless.
  if (options.secondsGiven || (headless && !replay)) plan.frames = framesOf(options.seconds);
  if (!options.secondsGiven && replay) plan.frames = replay->endFrame;
  plan.screenshot = options.screenshot;
  plan.screenshotEvery = options.screenshotEvery;
  plan.replay = replay;
  plan.dumpTree = options.dumpTree;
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
  // The settings' folder keeps the screenshot, unless it is a throw-away one.
  if (plan.screenshot.empty())
    plan.screenshot =
        (writableFolderIsKept() ? engine::FileUtils::getInstance()->getWritablePath() : "") +
        "screenshot.png";
  const bool written = runHeadless(*view, plan);
  // The count has to be read before the reset takes away the director that kept it.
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
  // Returned before start is called, so the headless path can still start the game from scratch.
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

// What changes play besides the inputs: the run's seed, its frame, the scene
// it starts on, the art, and the player's saved settings.
Session sessionHead(const LaunchOptions& options, engine::Size frameSize) {
  engine::FileUtils& files = *engine::FileUtils::getInstance();
  Session head;
  head.build = buildId();
  head.seed = kRunSeed;
  head.frameSize = frameSize;
  head.scene = options.scene;
  head.settings["assets"] = files.getAssetRoot();
  const auto saved = engine::FileUtils::readFile(files.getWritablePath() + "settings.plist");
  // Sixteen hex digits and the terminating zero.
  char checksum[17];
  std::snprintf(checksum, sizeof checksum, "%016llx",
                static_cast<unsigned long long>(saved ? frameChecksum(*saved) : 0));
  // A missing settings file is noted as an empty string, which keeps it apart from a file whose
  // checksum is 0.
  head.settings["saved_settings"] = saved ? checksum : "";
  return head;
}

int play(LaunchOptions& options, RunPlan plan, const std::function<void()>& start) {
  if (!options.headless && !hasDisplay()) {
    std::printf("no display; running headless instead\n");
    options.headless = true;
  }
  if (!options.headless) {
    const int result = runWindowedGame(options, plan, start);
    // Any exit code from the window is final, a failure too; only -1 goes on to the headless run.
    if (result >= 0) return result;
    std::printf("no window could be opened; running headless instead\n");
    options.headless = true;
    // A window may run without a limit, but runHeadless would take 0 as a single frame, so the
    // length is filled in now.
    if (plan.frames == 0) plan.frames = framesOf(options.seconds);
  }
  return runHeadlessGame(options, plan, start);
}

}  // namespace

bool applySettings(const std::vector<std::string>& arguments, const LaunchOptions& options) {
  engine::AppConfig::applyArguments(arguments);
  // Set after the raw arguments so that the parsed option has the last word, and before the folder
  // is looked up.
  if (!options.assets.empty()) engine::AppConfig::set("assets", options.assets);
  // An unusable asset folder ends the launch before the placeholder table or the writable folder
  // is touched.
  if (!useAssetFolders(engine::AppConfig::get("assets"))) return false;
  engine::Placeholders::reloadTable();
  checkWritableFolder();
  return true;
}

int runGame(LaunchOptions options, const std::function<void()>& start, const SceneNamer& namer) {
  // The plan carries pointers to this session, the recorder and the check, so all three live here
  // until play has returned.
  Session replay;
  const bool replaying = !options.replayPath.empty();
  if (replaying) {
    std::string error;
    if (!readSessionFile(options.replayPath, replay, error)) {
      std::fprintf(stderr, "--replay %s: %s\n", options.replayPath.c_str(), error.c_str());
      return 2;
    }
    if (replay.cutShort)
      std::printf("replay: the recording was cut short; it plays to its last frame, %llu\n",
                  static_cast<unsigned long long>(replay.endFrame));
    // Played at the size it was recorded at, its frames can be compared.
    if (!given(options.frameSize)) options.frameSize = replay.frameSize;
  }
  // The display is tested here as well as in play, so a run that will go headless for want of one
  // already has its length.
  RunPlan plan = planFor(options, options.headless || !hasDisplay(), replaying ? &replay : nullptr);
  plan.sceneNamer = namer;
  // Whatever the run writes is checked before it plays, not found unwritable after it.
  std::string why;
  if (!options.screenshot.empty() && !canWriteFile(options.screenshot, why)) {
    std::fprintf(stderr, "--screenshot %s cannot be written: %s\n", options.screenshot.c_str(),
                 why.c_str());
    return 1;
  }
  SessionRecorder recorder;
  if (!options.recordPath.empty()) {
    // The folder is made first, since the recorder's file goes into it.
    if (!makeFolderFor(options.recordPath, why) || !recorder.writeTo(options.recordPath, why)) {
      std::fprintf(stderr, "--record %s cannot be written: %s\n", options.recordPath.c_str(),
                   why.c_str());
      return 1;
    }
    plan.recording = &recorder;
  }
  ReplayCheck check(replay);
  if (replaying) plan.replayCheck = &check;
  // Runs once at most, as a window that fails to open returns before calling it. Recorder and
  // check learn the real frame size here, before the first scene exists.
  auto begin = [&] {
    const Session head =
        sessionHead(options, engine::Director::getInstance()->getView()->getFrameSize());
    if (plan.recording) recorder.begin(head);
    if (replaying) {
      for (const std::string& line : replayDifferences(replay, head))
        std::printf("%s\n", line.c_str());
      check.playsAt(head.frameSize);
    }
    start();
  };
  // Seeded before play, so what the game draws from the shared generator while starting is
  // repeatable too.
  engine::Random::shared().seed(kRunSeed);
  const int result = play(options, plan, begin);
  // The check exists in every run, but its verdict is printed only for a replay.
  if (const std::string verdict = check.verdict(); replaying && !verdict.empty())
    std::printf("%s\n", verdict.c_str());
  if (plan.recording) {
    // A lost recording makes the run fail even when the play itself went well.
    if (!recorder.written()) {
      std::fprintf(stderr, "the session could not be written to %s\n", options.recordPath.c_str());
      return 1;
    }
    std::printf("session of %llu frames recorded: %s\n",
                static_cast<unsigned long long>(recorder.session().endFrame),
                options.recordPath.c_str());
  }
  return result;
}

}  // namespace desktop
