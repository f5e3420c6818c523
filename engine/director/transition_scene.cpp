/*
 * Plays two scenes at once: it holds them by reference, draws both from visit(), and passes the
 * enter, exit and cleanup calls on to them by hand. onEnter() switches input off and enters the
 * incoming scene while the outgoing one still runs. finish() then schedules the hand-over to the
 * director, and onExit() completes the exit and the entry that onEnter() began.
 */
#include "engine/director/transition_scene.h"

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/gl_renderer.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* incoming) {
  auto* transition = new TransitionScene();
  if (!transition->initWithDuration(duration, incoming)) {
    transition->release();
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
  if (!incoming || !Scene::init()) return false;
  duration_ = duration > 0 ? duration : 0;
  inScene_ = incoming;
  Director* director = Director::getInstance();
  outScene_ = director->getRunningScene();
  // Made while another transition plays, this one waits for that one's end
  // and then takes over from the scene it brings in.
  if (auto* running = dynamic_cast<TransitionScene*>(outScene_.get()))
    outScene_ = running->getInScene();
  if (!outScene_ || outScene_ == inScene_) {
    // Nothing runs yet: fade from an empty scene, entered at once.
    outScene_ = Scene::create();
    outScene_->onEnter();
  }
  return true;
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  eventDispatcher().setEnabled(false);
  outScene_->onExitTransitionDidStart();
  inScene_->onEnter();
}

void TransitionScene::onExit() {
  Scene::onExit();
  // Input is on again before the incoming scene hears that its entry is finished.
  eventDispatcher().setEnabled(true);
  outScene_->onExit();
  inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // Only the outgoing scene is cleaned up, as the incoming one goes on running after the
  // transition.
  if (outScene_) outScene_->cleanup();
}

void TransitionScene::hideOutShowIn() {
  inScene_->setVisible(true);
  outScene_->setVisible(false);
}

void TransitionScene::finish() {
  // Repeated calls must not schedule a second hand-over.
  if (finished_) return;
  finished_ = true;
  // Undoes whatever position, scale or rotation an animation left on either scene.
  inScene_->setVisible(true);
  inScene_->setPosition(0, 0);
  inScene_->setScale(1.0f);
  inScene_->setRotation(0);
  outScene_->setVisible(false);
  outScene_->setPosition(0, 0);
  outScene_->setScale(1.0f);
  outScene_->setRotation(0);
  // Hand over on the next frame, outside whatever action called finish().
  RefPtr<Scene> incoming = inScene_;
  // The callback holds its own reference to the incoming scene and does not depend on this
  // transition's members.
  scheduleOnce([incoming](float) { Director::getInstance()->finishTransition(incoming.get()); }, 0,
               "transition.finish");
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  if (!isVisible()) return;
  // Hidden pixels cost as much to fill as shown ones.
  auto* gl = dynamic_cast<GLRenderer*>(&renderer);
  const std::optional<Rect> view = renderer.visibleArea();
  const std::optional<PixelBox> outer = gl ? gl->scissor() : std::nullopt;
  const Rect shows = gl && view ? scenesShowIn(*view) : Rect();
  const bool cut = gl && view && !(shows == *view);
  if (cut) {
    DrawnArea area;
    if (!shows.isEmpty()) {
      area.add(shows.origin);
      area.add(Vec2(shows.maxX(), shows.maxY()));
    }
    const PixelBox box = gl->pixelsCovering(area);
    // Intersected with the clip already in force, so the cut can only narrow it.
    gl->setScissor(outer ? outer->intersection(box) : box);
  }
  if (isInSceneOnTop()) {
    outScene_->visit(renderer, parentToWorld);
    inScene_->visit(renderer, parentToWorld);
  } else {
    inScene_->visit(renderer, parentToWorld);
    outScene_->visit(renderer, parentToWorld);
  }
  if (cut) gl->setScissor(outer);
  // Drawn last and with the outer clip restored, so the transition's own content covers both
  // scenes and is not cut to their part.
  Scene::visit(renderer, parentToWorld);
}

}  // namespace engine
