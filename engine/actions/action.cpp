/*
 * Tracks an action's target: startWithTarget sets both pointers, stop clears only target_, and
 * stepping does nothing by default.
 */
#include "engine/actions/action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
