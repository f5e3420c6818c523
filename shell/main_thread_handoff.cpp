#include "shell/main_thread_handoff.h"

#include <mutex>
#include <vector>

#include "engine/director/director.h"

namespace shell {
namespace {

std::mutex gMutex;
bool gOpen = false;  // guarded by gMutex, like the director's creation it stands for
std::vector<std::function<void()>> gWaiting;

// The open director, looked up under the lock so a director made over again
// (a new launch, a test) is the one that gets the work.
engine::Director* openDirector() {
  return gOpen ? engine::Director::peekInstance() : nullptr;
}

}  // namespace

void postToMainThread(std::function<void()> task) {
  std::lock_guard lock(gMutex);
  if (engine::Director* director = openDirector()) {
    director->getTaskQueue().post(std::move(task));
  } else {
    gWaiting.push_back(std::move(task));
  }
}

void openMainThreadHandoff() {
  engine::Director* director = engine::Director::getInstance();
  std::lock_guard lock(gMutex);
  gOpen = true;
  for (auto& task : gWaiting) director->getTaskQueue().post(std::move(task));
  gWaiting.clear();
}

void closeMainThreadHandoff() {
  std::lock_guard lock(gMutex);
  gOpen = false;
}

}  // namespace shell
