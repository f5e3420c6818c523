#include "engine/actions/action_ease.h"

#include "engine/base/log.h"

namespace engine {

bool ActionEase::init(ActionInterval* action) {
  if (!action) {
    log::warning("actions", "easing of a null action");
    return false;
  }
  inner_ = action;
  return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// The ends are passed through as they are: a curve computed in floats may land a
// hair off 1, and the eased action must still end exactly where it aims.
void ActionEase::update(float t) {
  inner_->update(t <= 0 || t >= 1 ? t : ease(t));
}

}  // namespace engine
