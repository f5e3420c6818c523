/*
 * Swaps the queued tasks out under the lock and runs them without it, so a task may itself post or
 * clear without deadlocking.
 */
#include "engine/director/task_queue.h"

namespace engine {

void TaskQueue::post(Task task) {
  std::lock_guard lock(mutex_);
  tasks_.push_back(std::move(task));
}

size_t TaskQueue::drain() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(tasks_);
  }
  for (Task& task : batch) task();
  return batch.size();
}

size_t TaskQueue::pending() const {
  std::lock_guard lock(mutex_);
  return tasks_.size();
}

void TaskQueue::clear() {
  // Tasks that drain() has already taken into its batch still run.
  std::lock_guard lock(mutex_);
  tasks_.clear();
}

}  // namespace engine
