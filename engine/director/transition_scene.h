#pragma once

#include "engine/base/ref.h"
#include "engine/scene/scene.h"

namespace engine {

// Base of every scene transition. It holds the outgoing and the incoming
// scene; while it plays, all input is off. Subclasses animate in onEnter and
// call finish() at their end, which hands the running scene to the incoming
// one on the next frame and switches input back on.
class TransitionScene : public Scene {
 public:
  TransitionScene() = default;
  static TransitionScene* create(float duration, Scene* incoming);
  virtual bool initWithDuration(float duration, Scene* incoming);

  Scene* getInScene() const { return inScene_.get(); }
  Scene* getOutScene() const { return outScene_.get(); }
  float getDuration() const { return duration_; }
  bool isFinished() const { return finished_; }

  // Hides the outgoing scene, shows the incoming one and hands over.
  void finish();
  void hideOutShowIn();

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

 protected:
  // Whether the incoming scene draws above the outgoing one.
  virtual bool isInSceneOnTop() const { return true; }
  // The part of `view` (world space) where the two scenes may show; elsewhere
  // what the transition draws over them hides them, so they are cut to it.
  virtual Rect scenesShowIn(const Rect& view) const { return view; }

  float duration_ = 0;
  RefPtr<Scene> inScene_;
  RefPtr<Scene> outScene_;
  bool finished_ = false;
};

}  // namespace engine
