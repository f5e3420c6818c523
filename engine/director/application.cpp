#include "engine/director/application.h"

#include "engine/platform/heap_policy.h"

namespace engine {
namespace {

Application* gCurrent = nullptr;

}  // namespace

Application::Application() {
  keepLargeBlocksOutOfTheHeap();
  gCurrent = this;
}

// A newer application may already have taken over; it stays current.
Application::~Application() {
  if (gCurrent == this) gCurrent = nullptr;
}

Application* Application::getInstance() {
  return gCurrent;
}

}  // namespace engine
