#pragma once

#include "engine/base/ref.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace desktop {

// What the launcher shows until the game's own start-up takes over: a colour
// layer, turning sprites, a progress timer and a render texture the mouse
// paints into. The back key ends the run.
class ShowcaseScene : public engine::Scene {
 public:
  static ShowcaseScene* create();
  bool init() override;
  void update(float dt) override;
  void onEnter() override;

 private:
  void paintAt(engine::Vec2 location);

  engine::RefPtr<engine::RenderTexture> canvas_;
  engine::RefPtr<engine::Sprite> brush_;
  engine::RefPtr<engine::Node> spinner_;
  engine::RefPtr<engine::Node> timer_;
  float elapsed_ = 0;
};

}  // namespace desktop
