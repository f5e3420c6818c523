/*
 * Passes scene changes and pause, resume and end to the engine's one director, which holds the
 * scene stack; nothing is stored here.
 */
#include "toolkit/vok/vok_navigation.h"

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/transitions/transition_factory.h"

namespace {

engine::Director& director() {
  return *engine::Director::getInstance();
}

}  // namespace

void VOKNavigation::presentView(engine::Scene* scene) {
  director().replaceScene(scene);
}

void VOKNavigation::presentView(engine::Scene* scene, int transition, float duration) {
  // Checked before the factory is called, and before the scene, so a bad number is logged even
  // when the scene is null.
  if (transition < 0 || transition >= engine::kTransitionKindCount) {
    engine::log::warning("VOKNavigation", "no transition number %d; the scene stays", transition);
    return;
  }
  // A null scene leaves the running one in place, without a log line.
  if (!scene) return;
  director().replaceScene(engine::createTransitionByIndex(transition, duration, scene));
}

void VOKNavigation::pushView(engine::Scene* scene) {
  director().pushScene(scene);
}

void VOKNavigation::popView() {
  director().popScene();
}

void VOKNavigation::popToRootView() {
  director().popToRootScene();
}

void VOKNavigation::end() {
  director().end();
}

void VOKNavigation::pause() {
  director().pause();
}

void VOKNavigation::resume() {
  director().resume();
}
