/*
 * Runs actions grouped by the node they act on. entries_ holds the groups in the order they are
 * stepped, and byTarget_ finds the live group of a node. Removal only empties a slot or marks a
 * group dead, because update walks both lists by index while actions add and remove others.
 * compact later drops what is empty, and updateDepth_ holds it back until the outermost update is
 * over. The counters slots_, emptySlots_ and deadEntries_ tell when that pays off.
 */
#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

// One target's actions, in the order they were added. Entries live on the heap, so a reference
// held by update stays valid when entries_ grows.
struct ActionManager::Entry {
  // Not retained: a node must call removeAllActionsFromTarget before it goes away.
  Node* target = nullptr;
  // Null slots are actions removed while the manager was stepping.
  std::vector<RefPtr<Action>> actions;
  size_t running = 0;  // the slots that are not null
  bool paused = false;
  // Skipped by update and left for compact to erase. The same target may get a new entry in the
  // meantime.
  bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() = default;

ActionManager::Entry* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (!action || !target) return;
  Entry* entry = find(target);
  if (!entry) {
    entries_.push_back(std::make_unique<Entry>());
    entry = entries_.back().get();
    entry->target = target;
    byTarget_[target] = entry;
  }
  // A target whose actions have all ended starts afresh, as a new one would.
  if (entry->running == 0) entry->paused = paused;
  // The slot and its counts are in place before the action starts, so its start code already finds
  // it registered.
  entry->actions.emplace_back(action);
  ++entry->running;
  ++slots_;
  action->startWithTarget(target);
}

void ActionManager::stopAndDrop(Entry& entry, size_t index) {
  // Keeps the action alive through stop(), as the slot may hold the last reference. The slot is
  // emptied before stop() runs, so a stop hook that removes the same action finds nothing and
  // stop() is not run again.
  RefPtr<Action> action = entry.actions[index];
  if (!action) return;
  entry.actions[index].reset();
  --entry.running;
  ++emptySlots_;
  action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // The target may be on its way out (this runs from its destructor): forget it
  // before any stop hook runs, so nothing reaches the node through this entry.
  entry->dead = true;
  ++deadEntries_;
  byTarget_.erase(target);
  for (size_t i = 0; i < entry->actions.size(); ++i) stopAndDrop(*entry, i);
  compactIfWorthIt();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  // An action runs on the node it was started with; look there first.
  if (Entry* entry = find(action->getOriginalTarget()); entry && dropFrom(*entry, action)) return;
  // Reached when the original target's entry does not hold the action; this looks through all
  // targets.
  for (auto& entry : entries_)
    if (dropFrom(*entry, action)) return;
}

bool ActionManager::dropFrom(Entry& entry, const Action* action) {
  for (size_t i = 0; i < entry.actions.size(); ++i) {
    if (entry.actions[i].get() == action) {
      stopAndDrop(entry, i);
      compactIfWorthIt();
      return true;
    }
  }
  return false;
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
      stopAndDrop(*entry, i);
      // Only the first match goes, the one added earliest; removeAllActionsByTag takes the rest
      // too.
      break;
    }
  }
  compactIfWorthIt();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i)
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) stopAndDrop(*entry, i);
  compactIfWorthIt();
}

void ActionManager::removeAllActions() {
  for (auto& entry : entries_)
    for (size_t i = 0; i < entry->actions.size(); ++i) stopAndDrop(*entry, i);
  // Compacts whatever the share of empty slots, but not during an update, whose indexes and
  // references would break. Until then the emptied entries stay in byTarget_ and can be reused.
  if (updateDepth_ == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return nullptr;
  // The caller gets a borrowed pointer, which must be retained to outlast the action's removal.
  for (const auto& action : entry->actions)
    if (action && action->getTag() == tag) return action.get();
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Entry* entry = find(target);
  return entry ? entry->running : 0;
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  return std::count_if(entry->actions.begin(), entry->actions.end(),
                       [tag](const auto& action) { return action && action->getTag() == tag; });
}

size_t ActionManager::totalActionCount() const {
  size_t total = 0;
  for (const auto& entry : entries_) total += entry->running;
  return total;
}

void ActionManager::pauseTarget(Node* target) {
  // A target without an entry is not remembered as paused; addAction takes the state for a new one
  // from its own argument.
  if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
  if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
  const Entry* entry = find(target);
  return entry && entry->paused;
}

void ActionManager::update(float dt) {
  ++updateDepth_;
  // Fixed up front, so targets added during this pass wait for the next one.
  const size_t entryCount = entries_.size();
  for (size_t e = 0; e < entryCount; ++e) {
    Entry& entry = *entries_[e];
    if (entry.dead || entry.paused || entry.actions.empty()) continue;
    // An action may remove its own node; this reference keeps the node from being destroyed in the
    // middle of its steps.
    RefPtr<Node> keepAlive(entry.target);
    // Actions added while stepping start on the next frame.
    const size_t actionCount = entry.actions.size();
    // Checked again before each action, since the one before may have paused the target or removed
    // all its actions.
    for (size_t i = 0; i < actionCount && !entry.paused && !entry.dead; ++i) {
      // A counted copy, because a step that adds actions can move the vector's storage, and one
      // that removes this action can drop the slot's reference.
      RefPtr<Action> action = entry.actions[i];
      if (!action) continue;
      action->step(dt);
      // The step may have removed the action (or all of the node's actions).
      if (i < entry.actions.size() && entry.actions[i] == action && action->isDone())
        stopAndDrop(entry, i);
    }
  }
  --updateDepth_;
  compactIfWorthIt();
}

void ActionManager::compactIfWorthIt() {
  if (updateDepth_ > 0) return;
  // Waits until more than half is waste, which spreads the cost of a full pass: of 10 slots, 5
  // empty ones are left alone and 6 start a compaction.
  if (emptySlots_ * 2 > slots_ || deadEntries_ * 2 > entries_.size()) compact();
}

void ActionManager::compact() {
  slots_ = 0;
  for (auto& entry : entries_) {
    std::erase_if(entry->actions, [](const auto& action) { return action == nullptr; });
    // A target with nothing left to run loses its entry here, along with its paused state.
    if (entry->actions.empty()) entry->dead = true;
    slots_ += entry->actions.size();
  }
  for (auto& entry : entries_) {
    // The target serves only as a key and is not dereferenced, since the node of a dead entry may
    // be gone. The key may already lead to a newer entry for the same address, and that one must
    // stay.
    auto it = byTarget_.find(entry->target);
    if (entry->dead && it != byTarget_.end() && it->second == entry.get()) byTarget_.erase(it);
  }
  // Comes after the map is cleaned, or byTarget_ would keep pointers to freed entries.
  std::erase_if(entries_, [](const auto& entry) { return entry->dead; });
  emptySlots_ = 0;
  deadEntries_ = 0;
}

}  // namespace engine
