/*
 * Runs the frame loop and the scene stack. Requests to run, replace, push or pop a scene record
 * nextScene_, and mainLoop makes the switch at a fixed point after actions and timers have run, so
 * a scene is not exited in the middle of its own update. During a transition a request is parked
 * and replayed once the incoming scene is running. Likewise, end sets a flag that mainLoop turns
 * into a full shutdown. Actions, timers and events are reached through the World taken at
 * construction.
 */
#include "engine/director/director.h"

#include "engine/actions/action_manager.h"
#include "engine/base/autorelease_pool.h"
#include "engine/base/log.h"
#include "engine/director/scheduler.h"
#include "engine/director/transition_scene.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Director* gInstance = nullptr;

bool isTransition(const Scene* scene) {
  return dynamic_cast<const TransitionScene*>(scene) != nullptr;
}

}  // namespace

Director* Director::getInstance() {
  if (!gInstance) gInstance = new Director();
  return gInstance;
}

Director* Director::peekInstance() {
  return gInstance;
}

// shutdown runs with gInstance still set, so scene callbacks can reach the director. The next
// world starts only after the last drain has released what the old one left in the pool.
void Director::resetInstance() {
  AutoreleasePool::instance().drain();
  if (!gInstance) return;
  gInstance->shutdown();
  AutoreleasePool::instance().drain();
  Director* old = gInstance;
  gInstance = nullptr;
  delete old;
  AutoreleasePool::instance().drain();
  World::startAnother();
}

Director::Director() : world_(World::current()) {}

Director::~Director() {
  if (gInstance == this) gInstance = nullptr;
}

Scheduler* Director::getScheduler() const {
  return &world_->scheduler();
}

ActionManager* Director::getActionManager() const {
  return &world_->actionManager();
}

EventDispatcher* Director::getEventDispatcher() const {
  return &world_->eventDispatcher();
}

void Director::setView(View* view) {
  view_ = view;
  world_->setView(view);
}

Size Director::getWinSize() const {
  return world_->winSize();
}

void Director::setOverlay(Node* overlay) {
  overlay_ = overlay;
}

void Director::setAnimationInterval(double seconds) {
  // Zero, negative and NaN intervals are ignored.
  if (seconds > 0) animationInterval_ = seconds;
}

bool Director::isTransitionRunning() const {
  return isTransition(runningScene_.get()) || isTransition(nextScene_.get());
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (runningScene_ || nextScene_) {
    log::warning("Director", "runWithScene while a scene runs; replacing it");
    replaceScene(scene);
    return;
  }
  sceneStack_.emplace_back(scene);
  nextScene_ = scene;
  ended_ = false;
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!runningScene_ && !nextScene_) {
    runWithScene(scene);
    return;
  }
  if (isTransitionRunning()) {
    // There is one slot: a later request during the same transition overwrites this one.
    waitingForTransition_ = WaitingSwitch{SwitchKind::Replace, scene};
    return;
  }
  sendCleanupToScene_ = true;
  sceneStack_.back() = scene;
  nextScene_ = scene;
}

// Sets the switch directly: the transition is still the running scene, so replaceScene would park
// this request. The stack top held the transition and now gets its incoming scene.
void Director::finishTransition(Scene* incoming) {
  sendCleanupToScene_ = true;
  if (!sceneStack_.empty()) sceneStack_.back() = incoming;
  nextScene_ = incoming;
}

void Director::pushScene(Scene* scene) {
  if (!scene) return;
  if (isTransitionRunning()) {
    waitingForTransition_ = WaitingSwitch{SwitchKind::Push, scene};
    return;
  }
  // The covered scene is exited but not cleaned up, because a pop returns to it.
  sendCleanupToScene_ = false;
  sceneStack_.emplace_back(scene);
  nextScene_ = scene;
}

void Director::popScene() {
  if (isTransitionRunning()) {
    waitingForTransition_ = WaitingSwitch{SwitchKind::Pop, nullptr};
    return;
  }
  if (sceneStack_.size() <= 1) {
    end();
    return;
  }
  sceneStack_.pop_back();
  sendCleanupToScene_ = true;
  nextScene_ = sceneStack_.back();
}

void Director::popToRootScene() {
  if (isTransitionRunning()) {
    waitingForTransition_ = WaitingSwitch{SwitchKind::PopToRoot, nullptr};
    return;
  }
  if (sceneStack_.size() <= 1) return;
  // Scenes between the root and the top were exited when covered; clean them.
  while (sceneStack_.size() > 2) {
    // With root, A, B and top on the stack, this removes B and then A, and popScene below drops
    // top. The RefPtr keeps each scene alive for its cleanup after the erase.
    RefPtr<Scene> covered = sceneStack_[sceneStack_.size() - 2];
    sceneStack_.erase(sceneStack_.end() - 2);
    covered->cleanup();
  }
  popScene();
}

void Director::end() {
  purgePending_ = true;
}

void Director::pause() {
  paused_ = true;
}

void Director::resume() {
  paused_ = false;
}

void Director::setNextScene() {
  // The move empties nextScene_, so a scene requested from onEnter is kept for the next frame.
  // previous is held as well, to outlive the assignment to runningScene_.
  RefPtr<Scene> next = std::move(nextScene_);
  RefPtr<Scene> previous = runningScene_;
  const bool previousIsTransition = isTransition(previous.get());
  // When the next scene is a transition, the previous one is not exited here.
  if (previous && !isTransition(next.get())) {
    previous->onExitTransitionDidStart();
    previous->onExit();
    if (sendCleanupToScene_) previous->cleanup();
  }
  runningScene_ = next;
  getEventDispatcher()->setScene(runningScene_.get());
  // A transition has already entered its incoming scene.
  if (!previousIsTransition && runningScene_) {
    runningScene_->onEnter();
    runningScene_->onEnterTransitionDidFinish();
  }
  // A replayed replace or push sets nextScene_ again and so takes effect in the next frame.
  if (waitingForTransition_ && !isTransitionRunning()) replayWaitingSwitch();
}

void Director::replayWaitingSwitch() {
  const WaitingSwitch waiting = std::move(*waitingForTransition_);
  waitingForTransition_.reset();
  switch (waiting.kind) {
    case SwitchKind::Replace:
      replaceScene(waiting.scene.get());
      break;
    case SwitchKind::Push:
      pushScene(waiting.scene.get());
      break;
    case SwitchKind::Pop:
      popScene();
      break;
    case SwitchKind::PopToRoot:
      popToRootScene();
      break;
  }
}

// Scene callbacks run first; actions, timers and listeners are emptied afterwards to drop whatever
// the scenes left behind.
void Director::shutdown() {
  purgePending_ = false;
  if (runningScene_) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    runningScene_->cleanup();
  }
  runningScene_.reset();
  overlay_.reset();
  getEventDispatcher()->setScene(nullptr);
  nextScene_.reset();
  waitingForTransition_.reset();
  for (auto& scene : sceneStack_) scene->cleanup();
  sceneStack_.clear();
  getActionManager()->removeAllActions();
  getScheduler()->unscheduleAll();
  getEventDispatcher()->removeAllEventListeners();
  getEventDispatcher()->setEnabled(true);
  ended_ = true;
}

void Director::mainLoop(float dt) {
  tasks_.drain();
  if (purgePending_) {
    // The closing frame is neither drawn nor counted.
    shutdown();
    AutoreleasePool::instance().drain();
    return;
  }
  deltaTime_ = dt;
  // A pause stops actions, timers and total time, while scene switches and drawing go on.
  if (!paused_) {
    getActionManager()->update(dt);
    getScheduler()->update(dt);
    totalTime_ += dt;
  }
  if (nextScene_) setNextScene();
  if (view_ && runningScene_) {
    Scene& scene = *runningScene_;
    Node* overlay = overlay_.get();
    view_->renderFrame([&scene, overlay](Renderer& renderer) {
      DrawOrder::draw(scene, renderer, AffineTransform::identity());
      // Drawn second, so it lies over the scene.
      if (overlay) DrawOrder::draw(*overlay, renderer, AffineTransform::identity());
    });
  }
  // Drained after drawing, so objects autoreleased during the frame live through it.
  AutoreleasePool::instance().drain();
  ++totalFrames_;
}

}  // namespace engine
