/*
 * Keeps one current world in a global that nodes join, built on first request, and swaps in a
 * fresh one on demand while reference counting decides how long the old one lasts.
 */
#include "engine/scene/world.h"

#include "engine/actions/action_manager.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/platform/engine_config.h"
#include "engine/render/view.h"

namespace engine {
namespace {

// Retained here, never destroyed at exit: nodes may outlive static destruction.
World* gCurrent = nullptr;

}  // namespace

World::World()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()) {}

World::~World() = default;

World* World::current() {
  if (!gCurrent) gCurrent = new World();
  return gCurrent;
}

void World::startAnother() {
  World* old = gCurrent;
  gCurrent = new World();
  // Released after the swap, so code run by the old world's destruction finds the new one through
  // current().
  if (old) old->release();
}

void World::setView(View* view) {
  view_ = view;
}

Size World::winSize() const {
  if (!view_) return engineConfig().fallbackDesignSize;
  return view_->getDesignResolutionSize();
}

}  // namespace engine
