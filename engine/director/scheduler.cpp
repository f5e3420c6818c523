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

bool Scheduler::pausedOrDefault(const Ref* target, bool paused) {
  auto it = paused_.find(target);
  if (it != paused_.end()) return it->second;
  paused_[target] = paused;
  return paused;
}

void Scheduler::scheduleUpdate(Node* target, bool paused) {
  pausedOrDefault(target, paused);
  for (UpdateEntry& entry : updates_) {
    if (entry.target == target && !entry.cancelled) return;
  }
  updates_.push_back({target, false});
}

void Scheduler::unscheduleUpdate(Ref* target) {
  for (UpdateEntry& entry : updates_)
    if (entry.target == target) entry.cancelled = true;
  if (updateDepth_ == 0) compact();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
  for (const auto& timer : timers_)
    if (!timer->cancelled && timer->target == target && timer->key == key) return timer.get();
  return nullptr;
}

void Scheduler::schedule(Callback callback, Ref* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
  pausedOrDefault(target, paused);
  if (Timer* existing = findTimer(key, target); existing && !existing->oneShot) {
    existing->interval = std::max(0.0f, interval);
    return;
  }
  unschedule(key, target);
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->interval = std::max(0.0f, interval);
  timer->repeat = repeat;
  timer->delay = std::max(0.0f, delay);
  timer->waitingForDelay = delay > 0;
  timers_.push_back(std::move(timer));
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
    ++existing->generation;
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = key;
  timer->callback = std::move(callback);
  timer->oneShot = true;
  timer->delay = std::max(0.0f, delay);
  timer->waitingForDelay = true;
  timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const std::string& key, Ref* target) {
  for (auto& timer : timers_)
    if (timer->target == target && timer->key == key) timer->cancelled = true;
  if (updateDepth_ == 0) compact();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
  for (auto& timer : timers_)
    if (timer->target == target) timer->cancelled = true;
  for (UpdateEntry& entry : updates_)
    if (entry.target == target) entry.cancelled = true;
  paused_.erase(target);
  if (updateDepth_ == 0) compact();
}

void Scheduler::unscheduleAll() {
  for (auto& timer : timers_) timer->cancelled = true;
  for (UpdateEntry& entry : updates_) entry.cancelled = true;
  paused_.clear();
  if (updateDepth_ == 0) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
  return findTimer(key, target) != nullptr;
}

size_t Scheduler::timerCount() const {
  return std::count_if(timers_.begin(), timers_.end(),
                       [](const auto& timer) { return !timer->cancelled; });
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

void Scheduler::fire(Timer& timer, float dt) {
  const uint64_t generation = timer.generation;
  RefPtr<Ref> keepAlive(timer.target);
  Callback callback = timer.callback;  // the timer may be re-armed from inside
  callback(dt);
  if (timer.cancelled || timer.generation != generation) return;
  ++timer.timesExecuted;
  if (timer.repeat != kRepeatForever && timer.timesExecuted > timer.repeat) timer.cancelled = true;
}

void Scheduler::update(float dt) {
  ++updateDepth_;
  const size_t updateCount = updates_.size();
  for (size_t i = 0; i < updateCount; ++i) {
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
      if (timer.elapsed + 1e-6 < timer.delay) continue;
      const float fired = static_cast<float>(timer.elapsed);
      timer.elapsed = 0;
      timer.waitingForDelay = false;
      fire(timer, fired);
    } else if (timer.elapsed + 1e-6 >= timer.interval) {
      const float fired = static_cast<float>(timer.elapsed);
      timer.elapsed = 0;
      fire(timer, fired);
    }
  }
  --updateDepth_;
  if (updateDepth_ == 0) compact();
}

void Scheduler::compact() {
  std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
  std::erase_if(updates_, [](const UpdateEntry& entry) { return entry.cancelled; });
}

}  // namespace engine
