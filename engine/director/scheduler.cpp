/*
 * Keeps per-frame updates and timers in two vectors, run in scheduling order, with hash maps
 * beside them that find live entries by key, by target or by slot. Cancelling only marks an entry
 * and drops it from the maps; the vectors are compacted later, and not while update() is on the
 * stack, so the indices it walks stay valid whatever its callbacks schedule or cancel. A target
 * has one pause flag, shared by its update and all its timers, and time does not add up for a
 * timer while that flag is set.
 */
#include "engine/director/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

struct Scheduler::Timer {
  Ref* target = nullptr;
  std::string key;
  Callback callback;
  float interval = 0;
  unsigned repeat = 0;
  float delay = 0;
  double elapsed = 0;
  unsigned timesExecuted = 0;
  bool waitingForDelay = false;
  bool oneShot = false;
  bool cancelled = false;
  uint64_t generation = 0;  // bumped on re-arm, so a callback that re-arms itself survives
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

size_t Scheduler::TimerKeyHash::operator()(const TimerKey& key) const {
  return std::hash<const Ref*>()(key.target) * 31 + std::hash<std::string>()(key.key);
}

// The passed flag counts only for a target that has no entry yet. After that pauseTarget() and
// resumeTarget() decide, so scheduling a second key with paused = false does not wake a paused
// target.
bool Scheduler::pausedOrDefault(const Ref* target, bool paused) {
  auto it = paused_.find(target);
  if (it != paused_.end()) return it->second;
  paused_[target] = paused;
  return paused;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
  pausedOrDefault(target, paused);
  if (updateSlots_.count(target)) return;
  updateSlots_[target] = updates_.size();
  updates_.push_back({target, false});
}

void Scheduler::cancelUpdate(const Ref* target) {
  auto slot = updateSlots_.find(target);
  if (slot == updateSlots_.end()) return;
  // The entry stays in updates_ and only the map forgets it, so a target scheduled again gets a
  // new entry at the end of the order.
  updates_[slot->second].cancelled = true;
  ++cancelledUpdates_;
  updateSlots_.erase(slot);
}

void Scheduler::unscheduleUpdate(Ref* target) {
  cancelUpdate(target);
  compactIfWorthIt();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
  auto it = timersByKey_.find({target, key});
  return it == timersByKey_.end() ? nullptr : it->second;
}

// Expects the key to be free for this target; the callers look it up first. Each Timer has its own
// heap block, so the raw pointers in both maps survive growth and compaction of timers_.
Scheduler::Timer& Scheduler::addTimer(Ref* target, const std::string& key) {
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = key;
  Timer& added = *timer;
  timers_.push_back(std::move(timer));
  timersByKey_[{target, key}] = &added;
  timersByTarget_[target].push_back(&added);
  return added;
}

void Scheduler::cancel(Timer& timer) {
  // A second cancel must not count twice, since timerCount() subtracts cancelledTimers_ from the
  // vector's size.
  if (timer.cancelled) return;
  timer.cancelled = true;
  ++cancelledTimers_;
  // What the callback holds goes now, not when the entry is compacted away.
  timer.callback = nullptr;
  timersByKey_.erase({timer.target, timer.key});
  auto byTarget = timersByTarget_.find(timer.target);
  if (byTarget != timersByTarget_.end()) {
    std::erase(byTarget->second, &timer);
    if (byTarget->second.empty()) timersByTarget_.erase(byTarget);
  }
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  pausedOrDefault(target, paused);
  if (Timer* existing = findTimer(key, target)) {
    // A repeating timer keeps its callback, repeat count and elapsed time: with 1 s elapsed, an
    // interval cut from 2 to 0.5 makes it due at the next update. A pending one-shot is cancelled
    // instead and replaced by a new repeating timer.
    if (!existing->oneShot) {
      existing->interval = std::max(0.0f, interval);
      return;
    }
    cancel(*existing);
  }
  Timer& timer = addTimer(target, key);
  timer.callback = std::move(callback);
  timer.interval = std::max(0.0f, interval);
  timer.repeat = repeat;
  timer.delay = std::max(0.0f, delay);
  // The delay replaces the first interval and is not added to it: interval 2 with delay 5 runs at
  // about 5, 7 and 9 s, with delay 0 at 2, 4 and 6 s.
  timer.waitingForDelay = delay > 0;
  compactIfWorthIt();
}

void Scheduler::scheduleOnce(Callback callback, Ref* target, const std::string& key, float delay,
                             bool paused) {
  pausedOrDefault(target, paused);
  if (Timer* existing = findTimer(key, target)) {
    existing->callback = std::move(callback);
    existing->oneShot = true;
    existing->repeat = 0;
    existing->interval = 0;
    existing->delay = std::max(0.0f, delay);
    existing->elapsed = 0;
    existing->timesExecuted = 0;
    existing->waitingForDelay = true;
    // Tells fire() that the callback armed its own timer again. Without it the finished run would
    // be counted, 1 > repeat 0, and the new arming cancelled.
    ++existing->generation;
    return;
  }
  Timer& timer = addTimer(target, key);
  timer.callback = std::move(callback);
  timer.oneShot = true;
  timer.delay = std::max(0.0f, delay);
  timer.waitingForDelay = true;
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  if (Timer* timer = findTimer(key, target)) cancel(*timer);
  compactIfWorthIt();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  if (auto byTarget = timersByTarget_.find(target); byTarget != timersByTarget_.end()) {
    // A copy, because cancel() erases from the stored vector and drops it from the map with its
    // last timer.
    const std::vector<Timer*> timers = byTarget->second;
    for (Timer* timer : timers) cancel(*timer);
  }
  cancelUpdate(target);
  paused_.erase(target);
  compactIfWorthIt();
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) cancel(*timer);
  for (UpdateEntry& entry : updates_) entry.cancelled = true;
  cancelledUpdates_ = updates_.size();
  updateSlots_.clear();
  paused_.clear();
  if (updateDepth_ == 0) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return findTimer(key, target) != nullptr;
}

size_t Scheduler::timerCount() const {
  return timers_.size() - cancelledTimers_;
}

void Scheduler::pauseTarget(Ref* target) {
  paused_[target] = true;
}
void Scheduler::resumeTarget(Ref* target) {
  paused_[target] = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const {
  auto it = paused_.find(target);
  return it != paused_.end() && it->second;
}

// Runs a copy of the callback, so cancel() can clear the stored one while it executes. The timer
// itself can still be read afterwards because nothing is compacted during update().
void Scheduler::fire(Timer& timer, float dt) {
  const uint64_t generation = timer.generation;
  RefPtr<Ref> keepAlive(timer.target);
  Callback callback = timer.callback;  // the timer may be re-armed from inside
  callback(dt);
  if (timer.cancelled || timer.generation != generation) return;
  ++timer.timesExecuted;
  // repeat 0 ends after one run (1 > 0), repeat 2 after three (3 > 2).
  if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) cancel(timer);
}

void Scheduler::update(float dt) {
  ++updateDepth_;
  // Both counts are taken before their loop, so entries that callbacks append wait for the next
  // frame.
  const size_t updateCount = updates_.size();
  for (size_t i = 0; i < updateCount; ++i) {
    // Copied, since a callback that schedules an update may reallocate updates_.
    const UpdateEntry entry = updates_[i];
    if (entry.cancelled || isTargetPaused(entry.target)) continue;
    RefPtr<Node> keepAlive(entry.target);
    entry.target->update(dt);
  }
  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    Timer& timer = *timers_[i];
    if (timer.cancelled || isTargetPaused(timer.target)) continue;
    timer.elapsed += dt;
    if (timer.waitingForDelay) {
      // The small slack lets a sum of frame steps that rounding leaves just under the delay still
      // count as due.
      if (timer.elapsed + 1e-6 < timer.delay) continue;
      const float fired = static_cast<float>(timer.elapsed);
      timer.elapsed = 0;
      timer.waitingForDelay = false;
      fire(timer, fired);
    } else if (timer.elapsed + 1e-6 >= timer.interval) {
      // The callback receives the time that really passed, and the excess is not carried over:
      // with interval 0.5 and frames of 0.2 it fires at 0.6, gets 0.6 and counts from zero again.
      // A timer fires at most once per update, however long the frame.
      const float fired = static_cast<float>(timer.elapsed);
      timer.elapsed = 0;
      fire(timer, fired);
    }
  }
  --updateDepth_;
  compactIfWorthIt();
}

void Scheduler::compactIfWorthIt() {
  if (updateDepth_ > 0) return;
  // Compacts when more than half of either vector is cancelled: 3 of 5 is enough, 2 of 4 is not.
  if (cancelledTimers_ * 2 > timers_.size() || cancelledUpdates_ * 2 > updates_.size()) compact();
}

void Scheduler::compact() {
  std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
  std::erase_if(updates_, [](const UpdateEntry& entry) { return entry.cancelled; });
  cancelledTimers_ = 0;
  cancelledUpdates_ = 0;
  // Removal shifts the places of the updates, so their slots are rebuilt. The timer maps hold
  // pointers and need no repair.
  updateSlots_.clear();
  for (size_t i = 0; i < updates_.size(); ++i) updateSlots_[updates_[i].target] = i;
}

}  // namespace engine
