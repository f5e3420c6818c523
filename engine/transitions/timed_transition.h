#pragma once

#include <utility>

#include "engine/base/geometry.h"
#include "engine/director/transition_scene.h"

namespace engine {

class Renderer;
class ScenePicture;

// The side of the screen a moving scene comes from.
enum class TransitionEdge { Bottom, Left, Right, Top };

// A transition driven by its own clock: from enter on, each frame it hands the
// effect the share of the duration gone by (0 to 1) and finishes at 1. The
// effects draw the two scenes through extra transforms or pictures of them at
// draw time, so neither scene's own position, scale or colour is ever touched
// and nothing of the effect is left on the incoming scene.
class TimedTransition : public TransitionScene {
 public:
  void onEnter() override;
  void onExit() override;
  void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  // The share of the duration gone by, 0 to 1.
  float getProgress() const { return progress_; }

 protected:
  // Called on enter with 0 and every frame after with the new progress.
  virtual void onProgress(float t) { (void)t; }
  // Draws both scenes as the effect stands; the default stacks them.
  virtual void drawEffect(Renderer& renderer, const AffineTransform& parentToWorld);

  // Effects in two halves show the outgoing scene first and the incoming one
  // after the middle; this hides the incoming scene and swaps them at half time.
  void playInTwoHalves() { twoHalves_ = true; }
  bool isSecondHalf() const { return progress_ >= 0.5f; }

  // Visits `scene` as if it were moved by `effect` (in world space).
  static void drawScene(Scene* scene, Renderer& renderer, const AffineTransform& parentToWorld,
                        const AffineTransform& effect);
  // For effects that cut up a picture of one scene over the other, live one:
  // takes the picture of `pictured` and draws `live`. Without a picture (no
  // GL) it draws the two scenes stacked instead and answers false.
  bool drawLiveUnderPicture(ScenePicture& picture, Scene* pictured, Scene* live, Renderer& renderer,
                            const AffineTransform& parentToWorld);
  Size winSize() const;
  Vec2 winCenter() const;

 private:
  void advance(float dt);
  void setProgress(float t);

  double elapsed_ = 0;
  float progress_ = 0;
  bool twoHalves_ = false;
  bool swapped_ = false;
};

// The create pattern for the effects: `config` goes to the constructor, then
// the usual set-up; null (nothing leaked) when the set-up fails.
template <typename T, typename... Config>
T* makeTransition(float duration, Scene* incoming, Config&&... config) {
  auto* transition = new T(std::forward<Config>(config)...);
  if (!transition->initWithDuration(duration, incoming)) {
    transition->release();
    return nullptr;
  }
  transition->autorelease();
  return transition;
}

// Transforms of world space for the effects. Rotation is in degrees,
// clockwise like a node's.
AffineTransform scaleAbout(Vec2 pivot, float scaleX, float scaleY);
AffineTransform rotateAbout(Vec2 pivot, float degrees);
// Where a scene coming in from `edge` starts: one screen off that side.
Vec2 offscreenOffset(TransitionEdge edge, Size winSize);

// Progress curves the effects move by (0 at 0, 1 at 1).
float easeOutCurve(float t);
float easeInOutCurve(float t);

}  // namespace engine
