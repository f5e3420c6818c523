/*
 * Actions that take effect once, on their first advance after a start. ActionInstant guards that
 * with done_ and calls update, where the subclasses change the target. clone and reverse build
 * fresh, unstarted actions from the stored parameters.
 */
#include "engine/actions/action_instant.h"

#include "engine/scene/node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  // Lets the same action act again when it is started anew, as a repeat does.
  done_ = false;
}

void ActionInstant::advance(double) {
  if (done_) return;
  // Set before update, so an advance made from within the effect cannot apply it twice.
  done_ = true;
  update(1);
}

Show* Show::create() {
  return createInitialized<Show>();
}
void Show::update(float) {
  // target_ is null before a start and after stop; the effect is then skipped.
  if (target_) target_->setVisible(true);
}
Show* Show::clone() const {
  return create();
}
ActionInstant* Show::reverse() const {
  return Hide::create();
}

Hide* Hide::create() {
  return createInitialized<Hide>();
}
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const {
  return create();
}
ActionInstant* Hide::reverse() const {
  return Show::create();
}

ToggleVisibility* ToggleVisibility::create() {
  return createInitialized<ToggleVisibility>();
}
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const {
  return create();
}
// A second toggle undoes the first, so the reverse is simply another toggle.
ToggleVisibility* ToggleVisibility::reverse() const {
  return create();
}

Place* Place::create(const Vec2& position) {
  return createInitialized<Place>(position);
}
bool Place::init(const Vec2& position) {
  position_ = position;
  return true;
}
void Place::update(float) {
  if (target_) target_->setPosition(position_);
}
Place* Place::clone() const {
  return create(position_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
  return createInitialized<RemoveSelf>(cleanup);
}
bool RemoveSelf::init(bool cleanup) {
  cleanup_ = cleanup;
  return true;
}
void RemoveSelf::update(float) {
  // Removal with cleanup can stop this very action and clear target_, so nothing may use the
  // target after this call.
  if (target_) target_->removeFromParent(cleanup_);
}
RemoveSelf* RemoveSelf::clone() const {
  return create(cleanup_);
}

}  // namespace engine
