#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread from any other thread (host callbacks). The
// director drains it once per frame, also while it is paused.
class TaskQueue {
 public:
  using Task = std::function<void()>;

  void post(Task task);
  // Runs every task queued so far; tasks posted meanwhile wait for the next drain.
  size_t drain();
  size_t pending() const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Task> tasks_;
};

}  // namespace engine
