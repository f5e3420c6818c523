#pragma once

#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

class Scheduler;
class ActionManager;
class EventDispatcher;
class View;

// What a tree of nodes lives with: the scheduler that calls its callbacks, the
// action manager that steps its actions, the dispatcher that holds its
// listeners, and the view it is drawn into. The director drives one world; a
// node joins the world that is current when it is made and keeps it, so none
// of its calls asks a global.
class World : public Ref {
 public:
  // The world new nodes join (made on first use).
  static World* current();
  // From now on new nodes join a fresh world; the old one lives on while
  // anything still holds it (the director starting over).
  static void startAnother();

  Scheduler& scheduler() const { return *scheduler_; }
  ActionManager& actionManager() const { return *actionManager_; }
  EventDispatcher& eventDispatcher() const { return *eventDispatcher_; }

  void setView(View* view);
  View* view() const { return view_.get(); }
  // The view's design size; the configured fallback without a view.
  Size winSize() const;

 private:
  World();
  ~World() override;

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  RefPtr<View> view_;
};

}  // namespace engine
