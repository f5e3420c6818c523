/*
 * Runs the game's launch and carries the director and the sound through background and foreground.
 * appInitEntry() makes the application; onLaunch() then prepares the view, settings, analytics and
 * layout before it starts the first scene, which comes from a registered factory or else is the
 * splash screen. The application is owned by a pointer in this file, replaced when the entry runs
 * again and deleted at process exit.
 */
#include "shell/game_application.h"

#include <cstdlib>
#include <mutex>

#include "engine/audio/audio_engine.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/platform/settings_store.h"
#include "engine/render/gl_view.h"
#include "engine/scene/scene.h"
#include "game_state/globals.h"
#include "shell/engine_identity.h"
#include "shell/google_analytics.h"
#include "shell/host_settings.h"
#include "shell/launch_layout.h"
#include "shell/launch_settings.h"
#include "shell/main_thread_handoff.h"
#include "shell/splash_screen.h"

namespace {

constexpr const char* kViewName = "AndroidSampleProject";
using shell::kDesignSize;
constexpr float kFrameInterval = 1.0f / 60;

// Null before the first appInitEntry() and again once the exit handler has taken the application.
GameApplication* applicationOwner = nullptr;

// Deletes the application at process exit.
const bool kExitHandlerRegistered = [] {
  std::atexit([] {
    // The pointer is cleared before the delete, so code run by the destructor cannot reach a
    // half-destroyed application through it.
    GameApplication* owned = applicationOwner;
    applicationOwner = nullptr;
    delete owned;
  });
  return true;
}();

std::mutex gFactoryMutex;
shell::SceneFactory gFirstSceneFactory;

engine::Scene* createFirstScene() {
  // The factory is copied under the lock but called after its release: one that itself calls
  // setFirstSceneFactory() would otherwise deadlock, as std::mutex is not recursive.
  shell::SceneFactory factory;
  {
    std::lock_guard lock(gFactoryMutex);
    factory = gFirstSceneFactory;
  }
  if (factory) return factory();
  return SplashScreen::createScene();
}

engine::View* createView() {
  // A null result here is not fatal: the plain view below takes its place, so the launch goes on.
  if (engine::View* view = engine::HeadlessGLView::create(kViewName, kDesignSize)) return view;
  engine::log::warning("main", "no GL view; running without drawing");
  return engine::View::create(kViewName, kDesignSize);
}

}  // namespace

bool GameApplication::onLaunch() {
  engine::Director* director = engine::Director::getInstance();
  // Host callbacks that came before the director now reach it, in order.
  shell::openMainThreadHandoff();
  // A view set before the launch is kept. Either way getView() is used further down without a
  // check, so this has to come first.
  if (!director->hasView()) director->setView(createView());

  shell::writeLaunchSettings(*engine::SettingsStore::getInstance());

  const std::string trackingId = shell::hostSettings().trackingId;
  if (trackingId.empty()) {
    engine::log::warning("main", "no analytics tracking id set (%s)", shell::setting::kTrackingId);
  } else {
    GoogleAnalytics::setTrackerWithTrackingId(trackingId);
  }

  // Has to precede createFirstScene(), since scenes read these globals while they build
  // themselves; Email_Popup::init(), for one, tests isIphone5.
  shell::setLaunchLayout();

  director->setProjection2D();
  director->setDisplayStats(false);
  director->setAnimationInterval(kFrameInterval);
  director->getView()->setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ExactFit);

  director->runWithScene(createFirstScene());
  return true;
}

// The music keeps running, silently.
void GameApplication::onEnterBackground() {
  engine::Director::getInstance()->pause();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  audio->pauseAllEffects();
  audio->setEffectsVolume(0);
  audio->setBackgroundMusicVolume(0);
}

// A switch that is off keeps its volume at 0.
void GameApplication::onEnterForeground() {
  engine::Director::getInstance()->resume();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  audio->resumeAllEffects();
  if (music == 1) audio->setBackgroundMusicVolume(1.0f);
  if (effects == 1) audio->setEffectsVolume(1.0f);
}

engine::GLContextAttributes GameApplication::glContextAttributes() const {
  return {.redBits = 8,
          .greenBits = 8,
          .blueBits = 8,
          .alphaBits = 8,
          .depthBits = 24,
          .stencilBits = 8,
          .multisamplingCount = 0};
}

void appInitEntry() {
  // Only uses the constant. The exit handler is registered once, when the constant is initialised,
  // however often this entry runs.
  static_cast<void>(kExitHandlerRegistered);
  engine::log::debug("main", "appInitEntry");
  GameApplication* previous = applicationOwner;
  // The new application is in place before the old one is deleted, so the pointer never refers to
  // a deleted object.
  applicationOwner = new GameApplication();
  delete previous;
}

namespace shell {

void setFirstSceneFactory(SceneFactory factory) {
  std::lock_guard lock(gFactoryMutex);
  gFirstSceneFactory = std::move(factory);
}

}  // namespace shell
