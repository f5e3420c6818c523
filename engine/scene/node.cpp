/*
 * Keeps the scene tree and turns local state (position, anchor, scale, rotation, opacity, colour,
 * z order) into what reaches the screen. Parents hold a counted reference to their children, while
 * the link back to the parent is a plain pointer that is cleared when the child leaves. Enter and
 * exit events run down from a node to its children, and the running flag they set decides whether
 * new actions and callbacks start paused. Opacity and colour are pushed down and stored when they
 * change, whereas transforms are worked out anew on request. Drawing sorts the children lazily,
 * then walks the tree with the accumulated transform.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/director/scheduler.h"
#include "engine/input/event_dispatcher.h"
#include "engine/scene/draw_order.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Feeds both new nodes and insertions, so no two nodes hold the same number and z ties can be
// settled by it. The first value handed out is 1.
uint64_t nextOrderOfArrival() {
  static uint64_t counter = 0;
  return ++counter;
}

}  // namespace

Node::Node() : world_(World::current()), orderOfArrival_(nextOrderOfArrival()) {}

// Children are released, not deleted, because others may still hold them; such a survivor must not
// keep a pointer to this dead parent. The managers are told last, through world_, which is a
// counted reference and is dropped after this body has run.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  // Takes this node's order back out of the draw-order record, mirroring the change reported by
  // setGlobalZOrder.
  if (globalZOrder_ != 0) DrawOrder::noteChange(globalZOrder_, 0);
  world_->actionManager().removeAllActionsFromTarget(this);
  world_->scheduler().unscheduleAllForTarget(this);
  world_->eventDispatcher().removeEventListenersForTarget(this);
}

Node* Node::create() {
  return createInitialized<Node>();
}

bool Node::init() {
  return true;
}

// Goes through the world the node was made in, not World::current(), so a node keeps the same
// managers if the current world changes.
Scheduler& Node::scheduler() const {
  return world_->scheduler();
}

ActionManager& Node::actionManager() const {
  return world_->actionManager();
}

EventDispatcher& Node::eventDispatcher() const {
  return world_->eventDispatcher();
}

// --- hierarchy ------------------------------------------------------------

void Node::addChild(Node* child) {
  addChild(child, child ? child->localZOrder_ : 0);
}

// The steps run in this order: link, enter events if this node is running, then inherited opacity
// and colour. Null and the node itself are ignored. Adding a child that is already here moves it
// behind its siblings of equal z.
void Node::addChild(Node* child, int localZOrder) {
  if (!child || child == this) return;
  if (child->parent_) {
    // A node has one parent; moving it keeps it alive across the switch.
    RefPtr<Node> keep(child);
    // Without cleanup, so the child's actions and schedules survive the move; if it was running
    // they are paused by onExit and resumed by onEnter.
    child->parent_->removeChild(child, false);
    insertChild(child, localZOrder);
  } else {
    insertChild(child, localZOrder);
  }
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
  // Stored values are not looked up from the parent when drawing, so a new child has to be given
  // them here.
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
}

// Null is checked here because setTag would dereference it. The tag is set before insertion, so
// onEnter can already find the child by tag.
void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  child->setTag(tag);
  addChild(child, localZOrder);
}

// Takes the parent's reference and a fresh arrival number, which places the child after siblings
// of equal z: next to arrivals 5 and 6 at z 0, the new child gets a higher number and draws last.
// The caller must have detached the child from its former parent.
void Node::insertChild(Node* child, int z) {
  child->retain();
  child->parent_ = this;
  child->localZOrder_ = z;
  child->orderOfArrival_ = nextOrderOfArrival();
  children_.push_back(child);
  childrenSorted_ = false;
}

// Exit events and cleanup run while the child is still linked, so its overrides can still reach
// the parent. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool cleanup) {
  if (child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  // Searched from the back, so taking every child away, last first, stays linear.
  auto it = std::find(children_.rbegin(), children_.rend(), child);
  // A reverse iterator's base() is one past the element it names, hence the step: for the last
  // child, it.base() is end() and next(it).base() is the child itself.
  if (it != children_.rend()) children_.erase(std::next(it).base());
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

// Rereads the back of the list on each pass, so children added by exit callbacks are taken away
// too. It calls detachChild directly, so an overridden removeChild is not consulted.
void Node::removeAllChildren(bool cleanup) {
  while (!children_.empty()) detachChild(children_.back(), cleanup);
}

// This node may be destroyed by the call if the parent held the last reference, so callers should
// not touch it afterwards without holding one.
void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// Looks at direct children only. With duplicate tags the first in the current list order wins, and
// that order can change when the children are sorted.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_)
    if (child->tag_ == tag) return child;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_)
    if (child->name_ == name) return child;
  return nullptr;
}

Node* Node::getRoot() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return node;
}

// The arrival number is kept, so a child raised to z 1 and put back to 0 returns to its old place
// among its equals.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  childrenSorted_ = false;
}

// With a parent this must go through reorderChild, which also marks the parent's list as unsorted.
void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    localZOrder_ = z;
  }
}

void Node::setGlobalZOrder(float z) {
  // NaN differs from itself, so it would slip past the equality test below on repeated calls.
  if (!std::isfinite(z)) z = 0;
  if (z == globalZOrder_) return;
  DrawOrder::noteChange(globalZOrder_, z);
  globalZOrder_ = z;
}

// Sorts by z, then by arrival, and returns at once when nothing changed since the last sort. After
// it, negative z comes first, which visit relies on.
void Node::sortAllChildren() {
  if (childrenSorted_) return;
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenSorted_ = true;
}

// --- geometry -------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
  onTransformChanged();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  onTransformChanged();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  onTransformChanged();
}

void Node::setScale(float scale) {
  setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  onTransformChanged();
}

void Node::setScaleX(float scaleX) {
  setScale(scaleX, scaleY_);
}

void Node::setScaleY(float scaleY) {
  setScale(scaleX_, scaleY);
}

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  onTransformChanged();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorForPosition_ = ignore;
  onTransformChanged();
}

AffineTransform Node::getNodeToParentTransform() const {
  // position (+ pivot when the position names the corner) * rotate * scale * -pivot
  const Vec2 pivot = getAnchorPointInPoints();
  const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
  const float cosR = std::cos(radians);
  const float sinR = std::sin(radians);
  AffineTransform t;
  t.a = cosR * scaleX_;
  t.b = -sinR * scaleX_;
  t.c = sinR * scaleY_;
  t.d = cosR * scaleY_;
  const Vec2 origin = ignoreAnchorForPosition_ ? position_ + pivot : position_;
  // Shifts the result so that the pivot lands on origin. With size 100 by 50, anchor 0.5, position
  // (200, 100) and a 90 degree turn, the pivot is (50, 25), a and d are 0, b is -1 and c is 1,
  // giving tx = 200 - 25 = 175 and ty = 100 + 50 = 150.
  t.tx = origin.x - (t.a * pivot.x + t.c * pivot.y);
  t.ty = origin.y - (t.b * pivot.x + t.d * pivot.y);
  return t;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().inverse();
}

// Each parent's transform goes on the left because it applies after the child's. The ancestor's
// own transform is left out, and an ancestor that is not found among the parents gives the same
// result as null.
AffineTransform Node::getNodeToAncestorTransform(const Node* ancestor) const {
  AffineTransform t = getNodeToParentTransform();
  for (const Node* p = parent_; p && p != ancestor; p = p->parent_)
    t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  return getNodeToAncestorTransform(nullptr);
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

// The anchor offset is in node units, so it is subtracted after the conversion; the opposite
// method adds it before converting.
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect({0, 0, contentSize_.width, contentSize_.height});
}

// --- colour ---------------------------------------------------------------

void Node::setOpacity(uint8_t opacity) {
  realOpacity_ = opacity;
  const uint8_t parentOpacity =
      parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : uint8_t{255};
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  // The product is formed as an int, so it cannot overflow a byte, and the division rounds down:
  // 128 under a parent of 128 gives 16384 / 255 = 64. A parent value of 255 changes nothing.
  displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
  updateColor();
  if (cascadeOpacity_)
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  const Color3B parentColor =
      parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::white();
  updateDisplayedColor(parentColor);
}

// Same scheme as opacity, per channel; white is the neutral parent colour.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = {static_cast<uint8_t>(realColor_.r * parentColor.r / 255),
                     static_cast<uint8_t>(realColor_.g * parentColor.g / 255),
                     static_cast<uint8_t>(realColor_.b * parentColor.b / 255)};
  updateColor();
  if (cascadeColor_)
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

// Switching off hands the children 255, which undoes the dimming they had stored from this node.
void Node::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
  for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Node::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
  for (Node* child : children_)
    child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
}

// --- lifecycle ------------------------------------------------------------

void Node::onEnter() {
  // Set before anything else, so actions and callbacks started by the children's onEnter see a
  // running parent. A child added meanwhile is entered by addChild, and as the copy lacks it, it
  // is not entered again here.
  running_ = true;
  resume();
  // Copy: a child's onEnter may add or remove siblings.
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const auto& child : children)
    if (child->parent_ == this) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const auto& child : children)
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const auto& child : children)
    if (child->parent_ == this) child->onExitTransitionDidStart();
}

// Mirrors onEnter, with the node itself paused before its children. A child that an exit callback
// removes gets its onExit from detachChild, and the parent test then skips it.
void Node::onExit() {
  pause();
  running_ = false;
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const auto& child : children)
    if (child->parent_ == this) child->onExit();
}

// Event listeners are left in place here; the destructor removes them.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const std::vector<RefPtr<Node>> children(children_.begin(), children_.end());
  for (const auto& child : children) child->cleanup();
}

// --- actions --------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // The last argument starts the action paused when the node is not running; onEnter resumes it.
  actionManager().addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() {
  actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
  actionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
  actionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag) {
  actionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
  return actionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
  return actionManager().getNumberOfRunningActionsInTarget(this);
}

size_t Node::getNumberOfRunningActionsByTag(int tag) const {
  return actionManager().getNumberOfRunningActionsByTag(this, tag);
}

// --- scheduling -----------------------------------------------------------

void Node::scheduleUpdate() {
  scheduler().scheduleUpdate(this, !running_);
}

void Node::unscheduleUpdate() {
  scheduler().unscheduleUpdate(this);
}

void Node::update(float) {}

// The key together with this node identifies the callback for unschedule and isScheduled. Outside
// a running scene it is registered paused.
void Node::schedule(Callback callback, const std::string& key, float interval, unsigned repeat,
                    float delay) {
  scheduler().schedule(std::move(callback), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(Callback callback, float delay, const std::string& key) {
  scheduler().scheduleOnce(std::move(callback), this, key, delay, !running_);
}

void Node::unschedule(const std::string& key) {
  scheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const {
  return scheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks() {
  scheduler().unscheduleAllForTarget(this);
}

void Node::pause() {
  scheduler().pauseTarget(this);
  actionManager().pauseTarget(this);
}

void Node::resume() {
  scheduler().resumeTarget(this);
  actionManager().resumeTarget(this);
}

// --- drawing --------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Hides the whole subtree, since the children are visited from here.
  if (!visible_) return;
  const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
  sortAllChildren();
  // Drawing never changes the tree, so the children are walked in place.
  size_t i = 0;
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i)
    children_[i]->visit(renderer, toWorld);
  // Decides about this node's own drawing alone; the children are visited either way. With
  // children at z -1, 0 and 2, the first is drawn before this point and the other two after it.
  if (DrawOrder::drawsNow(globalZOrder_)) draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
