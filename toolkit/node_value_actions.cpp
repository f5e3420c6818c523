/*
 * Actions that do their whole work on starting: the base class takes the target first, then the
 * stored number is written to the node, and a clone is rebuilt from that number.
 */
#include "toolkit/node_value_actions.h"

#include "engine/scene/node.h"

ZorderLocal* ZorderLocal::create(const unsigned& zOrder) {
  return engine::createInitialized<ZorderLocal>(zOrder);
}

ZorderLocal::~ZorderLocal() = default;

void ZorderLocal::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  // The cast turns 4294967295 into -1.
  if (target) target->setLocalZOrder(static_cast<int>(value_));
}

ZorderLocal* ZorderLocal::clone() const {
  return create(value_);
}

ZorderGlobal* ZorderGlobal::create(const unsigned& zOrder) {
  return engine::createInitialized<ZorderGlobal>(zOrder);
}

void ZorderGlobal::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  // A float holds whole numbers exactly up to 16777216; 16777217 becomes 16777216.
  if (target) target->setGlobalZOrder(static_cast<float>(value_));
}

ZorderGlobal* ZorderGlobal::clone() const {
  return create(value_);
}

TagChange* TagChange::create(const unsigned& tag) {
  return engine::createInitialized<TagChange>(tag);
}

void TagChange::startWithTarget(engine::Node* target) {
  ActionInterval::startWithTarget(target);
  if (target) target->setTag(static_cast<int>(value_));
}

TagChange* TagChange::clone() const {
  return create(value_);
}
