#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Action;
class Renderer;
class Scheduler;
class ActionManager;
class EventDispatcher;
class World;

// The scene-graph node: a transform, a colour, children in z order, and a
// lifecycle driven by the director. Positions are in the parent's space, origin
// bottom-left, y up; rotation is in degrees, clockwise.
class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  Node();
  static Node* create();
  virtual bool init();

  // --- hierarchy --------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeAllChildren(bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  // Children in draw order once sorted (the renderer and the dispatcher sort).
  const std::vector<Node*>& getChildren() const { return children_; }
  size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // Walks the parents up to the topmost node (the scene when running).
  Node* getRoot();
  virtual void reorderChild(Node* child, int localZOrder);
  void sortAllChildren();

  // --- geometry ---------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  // When set, the position places the node's bottom-left corner; the anchor
  // stays the pivot for scale and rotation (layers and scenes work this way).
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  // Non-zero: the node draws (and hears touches) with every node of the same
  // global order, above lower orders, wherever it sits in the tree.
  void setGlobalZOrder(float z);
  float getGlobalZOrder() const { return globalZOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // --- transforms -------------------------------------------------------
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // `ancestor` null means the world.
  AffineTransform getNodeToAncestorTransform(const Node* ancestor) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point rather than the bottom-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  // The content rect transformed into the parent's space (axis-aligned).
  virtual Rect getBoundingBox() const;

  // --- colour -----------------------------------------------------------
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return realOpacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  // --- lifecycle --------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and schedules, recursively; called when a node is removed
  // with cleanup, or when its scene goes away.
  virtual void cleanup();
  bool isRunning() const { return running_; }

  // --- actions ----------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;
  size_t getNumberOfRunningActionsByTag(int tag) const;

  // --- scheduling -------------------------------------------------------
  using Callback = std::function<void(float)>;
  // Calls update(dt) every frame while the node runs.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  // Repeating callback: every `interval` seconds (0 = every frame), `repeat`
  // extra times after the first (kRepeatForever = endless), after `delay`.
  static constexpr unsigned kRepeatForever = 0xffffffffu;
  void schedule(Callback callback, const std::string& key, float interval = 0,
                unsigned repeat = kRepeatForever, float delay = 0);
  void scheduleOnce(Callback callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Pauses and resumes the node's actions and schedules (not its children's).
  virtual void pause();
  virtual void resume();

  // The world the node joined when it was made: its actions, callbacks and
  // listeners live in that world's managers.
  World& getWorld() const { return *world_; }

  // --- drawing ----------------------------------------------------------
  // Draws the subtree: children with negative z, then the node, then the rest.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

 protected:
  ~Node() override;

  // Called when the node-to-parent transform may have changed.
  virtual void onTransformChanged() {}
  // Called whenever the displayed colour or opacity changes.
  virtual void updateColor() {}

  Scheduler& scheduler() const;
  ActionManager& actionManager() const;
  EventDispatcher& eventDispatcher() const;

  std::vector<Node*> children_;
  Node* parent_ = nullptr;

 private:
  void insertChild(Node* child, int z);

  RefPtr<World> world_;
  void detachChild(Node* child, bool cleanup);

  Vec2 position_;
  Vec2 anchor_;
  Size contentSize_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  bool ignoreAnchorForPosition_ = false;
  bool visible_ = true;
  bool running_ = false;
  bool childrenSorted_ = true;
  int localZOrder_ = 0;
  uint64_t orderOfArrival_ = 0;
  float globalZOrder_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;

  uint8_t realOpacity_ = 255;
  uint8_t displayedOpacity_ = 255;
  Color3B realColor_;
  Color3B displayedColor_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
};

}  // namespace engine
