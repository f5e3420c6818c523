#include "engine/actions/action_manager.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

namespace engine {

struct ActionManager::Entry {
  Node* target = nullptr;
  // Null slots are actions removed while the manager was stepping.
  std::vector<RefPtr<Action>> actions;
  bool paused = false;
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
    entry->paused = paused;
    byTarget_[target] = entry;
  }
  entry->actions.emplace_back(action);
  action->startWithTarget(target);
}

void ActionManager::stopAndDrop(Entry& entry, size_t index) {
  RefPtr<Action> action = entry.actions[index];
  entry.actions[index].reset();
  if (action) action->stop();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  // The target may be on its way out (this runs from its destructor): forget it
  // before any stop hook runs, so nothing reaches the node through this entry.
  entry->dead = true;
  byTarget_.erase(target);
  for (size_t i = 0; i < entry->actions.size(); ++i) stopAndDrop(*entry, i);
  if (updateDepth_ == 0) compact();
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto& entry : entries_) {
    for (size_t i = 0; i < entry->actions.size(); ++i) {
      if (entry->actions[i].get() == action) {
        stopAndDrop(*entry, i);
        if (updateDepth_ == 0) compact();
        return;
      }
    }
  }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i) {
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
      stopAndDrop(*entry, i);
      break;
    }
  }
  if (updateDepth_ == 0) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  Entry* entry = find(target);
  if (!entry) return;
  for (size_t i = 0; i < entry->actions.size(); ++i)
    if (entry->actions[i] && entry->actions[i]->getTag() == tag) stopAndDrop(*entry, i);
  if (updateDepth_ == 0) compact();
}

void ActionManager::removeAllActions() {
  for (auto& entry : entries_)
    for (size_t i = 0; i < entry->actions.size(); ++i) stopAndDrop(*entry, i);
  if (updateDepth_ == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return nullptr;
  for (const auto& action : entry->actions)
    if (action && action->getTag() == tag) return action.get();
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  return std::count_if(entry->actions.begin(), entry->actions.end(),
                       [](const auto& action) { return action != nullptr; });
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
  const Entry* entry = find(target);
  if (!entry) return 0;
  return std::count_if(entry->actions.begin(), entry->actions.end(),
                       [tag](const auto& action) { return action && action->getTag() == tag; });
}

size_t ActionManager::totalActionCount() const {
  size_t total = 0;
  for (const auto& entry : entries_) total += getNumberOfRunningActionsInTarget(entry->target);
  return total;
}

void ActionManager::pauseTarget(Node* target) {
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
  const size_t entryCount = entries_.size();
  for (size_t e = 0; e < entryCount; ++e) {
    Entry& entry = *entries_[e];
    if (entry.dead || entry.paused || entry.actions.empty()) continue;
    RefPtr<Node> keepAlive(entry.target);
    // Actions added while stepping start on the next frame.
    const size_t actionCount = entry.actions.size();
    for (size_t i = 0; i < actionCount && !entry.paused && !entry.dead; ++i) {
      RefPtr<Action> action = entry.actions[i];
      if (!action) continue;
      action->step(dt);
      // The step may have removed the action (or all of the node's actions).
      if (i < entry.actions.size() && entry.actions[i] == action && action->isDone()) {
        entry.actions[i].reset();
        action->stop();
      }
    }
  }
  --updateDepth_;
  if (updateDepth_ == 0) compact();
}

void ActionManager::compact() {
  for (auto& entry : entries_) {
    std::erase_if(entry->actions, [](const auto& action) { return action == nullptr; });
    if (entry->actions.empty()) entry->dead = true;
  }
  for (auto& entry : entries_) {
    auto it = byTarget_.find(entry->target);
    if (entry->dead && it != byTarget_.end() && it->second == entry.get()) byTarget_.erase(it);
  }
  std::erase_if(entries_, [](const auto& entry) { return entry->dead; });
}

}  // namespace engine
