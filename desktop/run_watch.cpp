/*
 * Reports on a run from two hooks. onDrawn is called by the view's observer while a frame is drawn
 * and takes checksums and numbered screenshots; afterFrame goes by the frames the director has
 * counted and prints scene changes and progress. The observer is set only when the plan asks for
 * screenshots, a recording or a replay check.
 */
#include "desktop/run_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/node_tree.h"
#include "desktop/replay_check.h"
#include "desktop/session_recorder.h"
#include "engine/director/director.h"
#include "engine/director/transition_scene.h"
#include "engine/render/gl_view.h"
#include "engine/scene/scene.h"

namespace desktop {
namespace {

constexpr float kFrame = 1.0f / 60;
// Long headless runs say where they are this often (game time).
constexpr uint64_t kProgressFrames = 10 * 60;

}  // namespace

std::string sceneName(engine::Scene* scene, const SceneNamer& namer) {
  if (!scene || dynamic_cast<engine::TransitionScene*>(scene)) return {};
  for (engine::Node* child : scene->getChildren()) {
    std::string name = className(*child);
    // Engine children are passed over and the first game class found names the scene; with none,
    // the scene's own class does.
    if (name.rfind("engine::", 0) == 0) continue;
    // One class for several scenes, "HairDesign<3>", reads as the catalog names it.
    std::erase_if(name, [](char c) { return c == '<' || c == '>'; });
    return namer ? namer(name) : name;
  }
  return className(*scene);
}

std::string numberedPath(const std::string& path, int number) {
  const size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder, so "shots.d/out" becomes "shots.d/out-0012".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = path.size();
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "-%04d", number);
  return path.substr(0, dot) + suffix + path.substr(dot);
}

RunWatch::RunWatch(engine::GLView& view, Plan plan) : view_(view), plan_(std::move(plan)) {
  if (plan_.screenshotEvery > 0 || plan_.recording || plan_.replayCheck)
    view_.setDrawnFrameObserver([this] { onDrawn(); });
}

RunWatch::~RunWatch() {
  // The observer captures this and must not be left in a view that outlives the watch.
  view_.setDrawnFrameObserver({});
}

void RunWatch::onDrawn() {
  // Called while frame `drawn` is drawn, before the director counts it.
  const uint64_t drawn = engine::Director::getInstance()->getTotalFrames() + 1;
  if ((plan_.recording || plan_.replayCheck) && drawn % kChecksumFrames == 0) {
    const FrameChecksum checksum{drawn, frameChecksum(view_.readPixels())};
    if (plan_.recording) plan_.recording->addChecksum(checksum);
    if (plan_.replayCheck) plan_.replayCheck->frameDrawn(checksum);
  }
  if (plan_.screenshotEvery <= 0) return;
  // 0.5 s gives every 30th frame; an interval that rounds to 0 is raised to 1, as the modulo below
  // would otherwise divide by zero.
  const auto every = static_cast<uint64_t>(std::max(1L, std::lround(plan_.screenshotEvery * 60)));
  if (drawn % every != 0) return;
  const std::string path = numberedPath(plan_.screenshot, written_ + 1);
  // The number moves on only after a write that worked, so a failed one leaves no gap in the
  // series; a failure is printed once.
  if (view_.saveScreenshot(path)) {
    ++written_;
  } else if (!failed_) {
    failed_ = true;
    std::fprintf(stderr, "the screenshot series could not be written to %s\n", path.c_str());
  }
}

void RunWatch::afterFrame() {
  engine::Director& director = *engine::Director::getInstance();
  const uint64_t frame = director.getTotalFrames();
  const std::string name = sceneName(director.getRunningScene(), plan_.namer);
  // A transition gives an empty name and leaves scene_ alone, so coming back to the same scene
  // prints nothing.
  if (!name.empty() && name != scene_) {
    scene_ = name;
    std::printf("t=%.2f s: scene %s\n", frame * kFrame, name.c_str());
  }
  if (plan_.progress && plan_.frames > 0 && frame % kProgressFrames == 0 && frame < plan_.frames)
    std::printf("t=%.0f of %.0f s played (%s)\n", frame * kFrame, plan_.frames * kFrame,
                scene_.c_str());
}

}  // namespace desktop
