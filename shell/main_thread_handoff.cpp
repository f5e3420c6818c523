#include "shell/main_thread_handoff.h"

#include <mutex>
#include <vector>

#include "engine/director/director.h"

namespace shell {
namespace {

std::mutex gMutex;
engine::TaskQueue* gQueue = nullptr;  // the open director's queue, guarded by gMutex
std::vector<std::function<void()>> gWaiting;

}  // namespace

void postToMainThread(std::function<void()> task) {
  std::lock_guard lock(gMutex);
  if (gQueue) {
    gQueue->post(std::move(task));
  } else {
    gWaiting.push_back(std::move(task));
  }
}

void openMainThreadHandoff() {
  engine::TaskQueue& queue = engine::Director::getInstance()->getTaskQueue();
  std::lock_guard lock(gMutex);
  gQueue = &queue;
  for (auto& task : gWaiting) queue.post(std::move(task));
  gWaiting.clear();
}

void closeMainThreadHandoff() {
  std::lock_guard lock(gMutex);
  gQueue = nullptr;
}

}  // namespace shell
