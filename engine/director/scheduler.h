#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;
class Node;

// Per-frame updates and timed callbacks, keyed by (target, key). Targets are
// retained while their callback runs, so a callback may unschedule itself or
// remove its own node.
class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  static constexpr unsigned kRepeatForever = 0xffffffffu;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  void scheduleUpdate(Node* target, bool paused);
  void unscheduleUpdate(Ref* target);

  // A repeating callback (repeat = extra runs after the first). Scheduling a
  // key that is already scheduled only changes its interval.
  void schedule(Callback callback, Ref* target, const std::string& key, float interval,
                unsigned repeat, float delay, bool paused);
  // A one-shot callback after `delay` (0 = the next frame). Arming a key that
  // is still pending restarts it with the new callback and delay.
  void scheduleOnce(Callback callback, Ref* target, const std::string& key, float delay,
                    bool paused);
  void unschedule(const std::string& key, Ref* target);
  void unscheduleAllForTarget(Ref* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, const Ref* target) const;
  size_t timerCount() const;

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(const Ref* target) const;

  // Runs the per-frame updates, then the timers that are due.
  void update(float dt);

 private:
  struct Timer;
  struct UpdateEntry {
    Node* target;
    bool cancelled;
  };
  struct TimerKey {
    const Ref* target;
    std::string key;
    bool operator==(const TimerKey&) const = default;
  };
  struct TimerKeyHash {
    size_t operator()(const TimerKey& key) const;
  };

  Timer* findTimer(const std::string& key, const Ref* target) const;
  bool pausedOrDefault(const Ref* target, bool paused);
  Timer& addTimer(Ref* target, const std::string& key);
  void cancel(Timer& timer);
  void cancelUpdate(const Ref* target);
  void fire(Timer& timer, float dt);
  // Drops cancelled entries once they are as many as the live ones, so
  // unscheduling one of many costs the same as one of few.
  void compactIfWorthIt();
  void compact();

  // In the order they were scheduled, cancelled ones included until compacted.
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<UpdateEntry> updates_;
  // The live timers by key and by target, and the live updates by place in updates_.
  std::unordered_map<TimerKey, Timer*, TimerKeyHash> timersByKey_;
  std::unordered_map<const Ref*, std::vector<Timer*>> timersByTarget_;
  std::unordered_map<const Ref*, size_t> updateSlots_;
  size_t cancelledTimers_ = 0;
  size_t cancelledUpdates_ = 0;
  std::unordered_map<const Ref*, bool> paused_;
  int updateDepth_ = 0;
};

}  // namespace engine
