/*
 * Drives the director one frame at a time until the planned frames are played, the game ends or
 * the user quits. Both loops keep the same order: due replay events, one main loop step, then the
 * run watch, with finishRun at the end. The headless loop always steps by 1/60 s, while the window
 * loop also handles SDL events, pausing and real elapsed time. Live and replayed input share one
 * GameInput, so a recording sees both.
 */
#include "desktop/host_loop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "desktop/game_input.h"
#include "desktop/inspector.h"
#include "desktop/run_watch.h"
#include "engine/base/log.h"
#include "engine/director/application.h"
#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/input/touch.h"

namespace desktop {
namespace {

constexpr float kFrame = 1.0f / 60;
// A stall (a debugger, a dragged window) must not jump the game ahead.
constexpr float kLongestStep = 0.1f;

// Several desktop keys stand for the one Back key. Unknown tells the caller to drop the key.
engine::KeyCode keyCodeFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return engine::KeyCode::Back;
    case SDLK_MENU:
      return engine::KeyCode::Menu;
    case SDLK_RETURN:
      return engine::KeyCode::Enter;
    case SDLK_SPACE:
      return engine::KeyCode::Space;
    case SDLK_LEFT:
      return engine::KeyCode::Left;
    case SDLK_RIGHT:
      return engine::KeyCode::Right;
    case SDLK_UP:
      return engine::KeyCode::Up;
    case SDLK_DOWN:
      return engine::KeyCode::Down;
    default:
      return engine::KeyCode::Unknown;
  }
}

std::optional<InspectorKey> inspectorKeyFor(SDL_Keycode key) {
  switch (key) {
    case SDLK_F1:
      return InspectorKey::Stats;
    case SDLK_F2:
      return InspectorKey::TouchOutlines;
    case SDLK_F3:
      return InspectorKey::DumpTree;
    case SDLK_p:
      return InspectorKey::Pause;
    case SDLK_n:
      return InspectorKey::Step;
    default:
      return std::nullopt;
  }
}

// The mouse as a single finger in the design space.
class MouseFinger {
 public:
  MouseFinger(engine::WindowGLView& view, GameInput& input) : view_(view), input_(input) {}

  void handle(const SDL_Event& event) {
    switch (event.type) {
      case SDL_MOUSEBUTTONDOWN:
        // A second press while the finger is down is ignored, so there is never more than one
        // touch.
        if (event.button.button != SDL_BUTTON_LEFT || touch_) return;
        // Each press gets a new id, which lets a replay tell one touch from the next.
        touch_.emplace(nextId_++, toDesign(event.button.x, event.button.y));
        send(engine::TouchPhase::Began);
        break;
      case SDL_MOUSEMOTION:
        // Moving the mouse without a held button is not a touch.
        if (!touch_) return;
        touch_->moveTo(toDesign(event.motion.x, event.motion.y));
        send(engine::TouchPhase::Moved);
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !touch_) return;
        touch_->moveTo(toDesign(event.button.x, event.button.y));
        send(engine::TouchPhase::Ended);
        // Only after the send, which passes a pointer to this very touch.
        touch_.reset();
        break;
      case SDL_WINDOWEVENT:
        // The button may be released over another window, unseen here. Without the cancel the
        // touch would stay down and block the next press.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && touch_) {
          send(engine::TouchPhase::Cancelled);
          touch_.reset();
        }
        break;
      default:
        break;
    }
  }

 private:
  engine::Vec2 toDesign(int x, int y) const {
    // SDL reports the mouse in window points, while the view expects pixels: at 2 pixels per
    // point, (100, 50) becomes (200, 100) before the mapping to the design space.
    const engine::Vec2 scale = view_.getPixelsPerPoint();
    return view_.frameToDesign({x * scale.x, y * scale.y});
  }
  void send(engine::TouchPhase phase) { input_.touches(phase, {&*touch_}); }

  engine::WindowGLView& view_;
  GameInput& input_;
  std::optional<engine::Touch> touch_;
  int nextId_ = 0;
};

void finishRun(const RunPlan& plan) {
  if (plan.dumpTree) printRunningSceneTree();
  // The director's frame count becomes the recording's length, so this must run before the
  // director is reset.
  if (plan.recording) plan.recording->finish(engine::Director::getInstance()->getTotalFrames());
}

// Once any SDL subsystem is up (the sound's), SDL turns Ctrl-C and SIGTERM
// into a quit event; a headless run ends on it as a window does, its
// screenshot and recording written.
bool quitRequested() {
  // The subsystem is checked first, because SDL_QuitRequested pumps events and a headless run may
  // never have started them.
  return SDL_WasInit(SDL_INIT_EVENTS) && SDL_QuitRequested();
}

RunWatch::Plan watchPlan(const RunPlan& plan, bool progress) {
  return {plan.frames,    progress,         plan.screenshot, plan.screenshotEvery,
          plan.recording, plan.replayCheck, plan.sceneNamer};
}

}  // namespace

bool runHeadless(engine::GLView& view, const RunPlan& plan) {
  engine::Director& director = *engine::Director::getInstance();
  RunWatch watch(view, watchPlan(plan, true));
  GameInput input(plan.recording);
  // At least one frame is played, so the screenshot has something to show.
  const uint64_t frames = std::max<uint64_t>(1, plan.frames);
  while (director.getTotalFrames() < frames && !director.isEnded()) {
    if (quitRequested()) {
      std::printf("asked to stop at t=%.2f s\n", director.getTotalFrames() * kFrame);
      break;
    }
    // Events were stamped with the frame count at the time they came in, so feeding them in at the
    // same count, before the step, puts them on the same frame again.
    if (plan.replay) input.replayDue(*plan.replay, director.getTotalFrames());
    director.mainLoop(kFrame);
    watch.afterFrame();
  }
  finishRun(plan);
  return (plan.screenshot.empty() || view.saveScreenshot(plan.screenshot)) &&
         !watch.screenshotFailed();
}

bool runWindow(engine::WindowGLView& view, const RunPlan& plan) {
  engine::Director& director = *engine::Director::getInstance();
  RunWatch watch(view, watchPlan(plan, false));
  GameInput input(plan.recording);
  MouseFinger mouse(view, input);
  Inspector inspector(view);
  // A recording holds frame numbers and no durations, so recorded and replayed frames must all be
  // equally long.
  const bool fixedSteps = plan.recording || plan.replay;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t last = SDL_GetPerformanceCounter();
  // With a screenshot, the last frame is played after the loop.
  const uint64_t lastFrameAfter = plan.screenshot.empty() ? 0 : 1;
  // A length of 0 means no limit. For 180 frames with a screenshot the loop stops at 179, leaving
  // the last one for the code below.
  auto playedAll = [&] {
    return plan.frames > 0 && director.getTotalFrames() + lastFrameAfter >= plan.frames;
  };
  while (view.isOpen() && !director.isEnded() && !playedAll()) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) view.close();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        view.refreshFrameSize();
      // A minimised window is the desktop's "app went to the background".
      if (engine::Application* app = engine::Application::getInstance();
          app && event.type == SDL_WINDOWEVENT) {
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) app->onEnterBackground();
        if (event.window.event == SDL_WINDOWEVENT_RESTORED) app->onEnterForeground();
      }
      // Auto-repeat is dropped, so a held key reaches the game as one press and one release.
      if ((event.type == SDL_KEYDOWN && !event.key.repeat) || event.type == SDL_KEYUP) {
        // Inspector keys are taken out on release as well, so the game never gets half a key
        // stroke.
        if (const auto inspection = inspectorKeyFor(event.key.keysym.sym)) {
          if (event.type == SDL_KEYDOWN) inspector.press(*inspection);
        } else if (const engine::KeyCode key = keyCodeFor(event.key.keysym.sym);
                   key != engine::KeyCode::Unknown) {
          input.key(key, event.type == SDL_KEYDOWN);
        }
      }
      mouse.handle(event);
    }
    // A quit is acted on before another frame is played.
    if (!view.isOpen()) break;
    // Paused, no frame is played (nor counted, so a recording stays in step).
    const bool stepping = inspector.paused();
    if (!inspector.playsNextFrame()) {
      SDL_Delay(static_cast<uint32_t>(kFrame * 1000));
      // Moved along during the pause, so the waiting time does not count towards the first frame
      // afterwards.
      last = SDL_GetPerformanceCounter();
      continue;
    }
    inspector.beforeFrame();
    if (plan.replay) input.replayDue(*plan.replay, director.getTotalFrames());
    const uint64_t now = SDL_GetPerformanceCounter();
    // A stall of 250 ms advances the game by only 0.1 s; single steps taken while paused are one
    // regular frame.
    const float dt = fixedSteps || stepping
                         ? kFrame
                         : std::min(kLongestStep, static_cast<float>((now - last) / frequency));
    last = now;
    director.mainLoop(dt);
    watch.afterFrame();
    // Without vsync the loop would spin; keep it near 60 frames a second.
    const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    // Truncated to whole milliseconds: after 5 ms of work it asks for 11 of the 11.67 ms left, so
    // rounding never stretches a frame.
    if (spent < kFrame) SDL_Delay(static_cast<uint32_t>((kFrame - spent) * 1000));
  }
  // A window's pixels are read while its last frame is drawn, before it is shown.
  bool written = true;
  if (!plan.screenshot.empty() && !director.isEnded()) {
    // Stays false unless the observer runs and saves, so a frame that was never drawn counts as a
    // failed screenshot.
    written = false;
    view.setDrawnFrameObserver([&] { written = view.saveScreenshot(plan.screenshot); });
    if (plan.replay) input.replayDue(*plan.replay, director.getTotalFrames());
    director.mainLoop(kFrame);
    // The observer refers to local variables and must be gone before this function returns.
    view.setDrawnFrameObserver({});
  }
  finishRun(plan);
  return written && !watch.screenshotFailed();
}

}  // namespace desktop
