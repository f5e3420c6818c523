#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Action;
class Node;

// Runs actions on nodes. A node's actions run side by side, stepped in the
// order they were added. A node's actions start paused when the node is not
// running yet, and go on once it enters the running scene.
class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  void addAction(Action* action, Node* target, bool paused);
  // Each removal stops the action first (its stop hook runs).
  void removeAllActionsFromTarget(Node* target);
  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActions();
  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
  size_t totalActionCount() const;

  void pauseTarget(Node* target);
  void resumeTarget(Node* target);
  bool isTargetPaused(const Node* target) const;

  void update(float dt);

 private:
  struct Entry;
  Entry* find(const Node* target) const;
  void stopAndDrop(Entry& entry, size_t index);
  bool dropFrom(Entry& entry, const Action* action);
  // Drops emptied slots and entries once they are as many as the rest, so
  // removing one action of many costs the same as one of few.
  void compactIfWorthIt();
  void compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<const Node*, Entry*> byTarget_;
  size_t slots_ = 0;       // action slots in all entries, emptied ones included
  size_t emptySlots_ = 0;  // emptied since the last compaction
  size_t deadEntries_ = 0;
  int updateDepth_ = 0;
};

}  // namespace engine
