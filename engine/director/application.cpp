#include "engine/director/application.h"

namespace engine {
namespace {

Application* gCurrent = nullptr;

}  // namespace

Application::Application() {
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
