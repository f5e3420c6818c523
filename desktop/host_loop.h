#pragma once

#include <string>

#include "desktop/replay_check.h"
#include "desktop/run_watch.h"
#include "desktop/session_recorder.h"
#include "engine/render/window_gl_view.h"

namespace desktop {

// What a run does beside playing the game.
struct RunPlan {
  uint64_t frames = 0;                   // frames to play; 0 in a window: until it closes
  std::string screenshot;                // the last frame goes there ("": none)
  float screenshotEvery = 0;             // seconds between the numbered screenshots
  SessionRecorder* recording = nullptr;  // gets every input, the frames' checksums and the end
  const Session* replay = nullptr;       // inputs played back on their frames
  ReplayCheck* replayCheck = nullptr;    // the replay's frames against the recorded ones
  SceneNamer sceneNamer;                 // the names the scene lines give; empty: class names
  bool dumpTree = false;                 // print the running scene's node tree at the end
};

// Plays fixed 1/60 s frames (until Ctrl-C or SIGTERM, if sooner), then writes
// the last frame as a PNG where the plan says; false when a screenshot could
// not be written.
bool runHeadless(engine::GLView& view, const RunPlan& plan);

// Runs the window until it closes, the director ends or the plan's frames are
// played: the mouse as one finger, Escape and Backspace as the back key, and
// the inspection keys (F1 stats, F2 touch outlines, F3 node tree, P pause, N
// one frame on). The
// real clock drives it, unless it records or replays: then every frame is
// 1/60 s, as headless, so the session can be played again frame for frame.
// False when the screenshot could not be written.
bool runWindow(engine::WindowGLView& view, const RunPlan& plan);

}  // namespace desktop
