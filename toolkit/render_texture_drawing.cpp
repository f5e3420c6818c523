/*
 * Sets vertical scales to 1 for the life of a guard object, and redraws a list of nodes into a
 * render texture. redrawTexture does not create the guard, so a caller that needs unsquashed
 * coordinates must hold one around the call.
 */
#include "toolkit/render_texture_drawing.h"

#include "engine/director/director.h"
#include "engine/scene/render_texture.h"
#include "engine/scene/scene.h"

UnsquashedDrawing::UnsquashedDrawing(engine::Node* layer)
    : scene_(engine::Director::getInstance()->getRunningScene()), layer_(layer) {
  if (scene_) {
    sceneScaleY_ = scene_->getScaleY();
    scene_->setScaleY(1);
  }
  if (layer_) {
    layerScaleY_ = layer_->getScaleY();
    layer_->setScaleY(1);
  }
}

UnsquashedDrawing::~UnsquashedDrawing() {
  // Restoring runs in reverse order of saving. If `layer` is the running scene itself at 0.8,
  // layerScaleY_ holds 1 and sceneScaleY_ holds 0.8, so the scene must be written last.
  if (layer_) layer_->setScaleY(layerScaleY_);
  if (scene_) scene_->setScaleY(sceneScaleY_);
}

void redrawTexture(engine::RenderTexture* texture, const std::vector<engine::Node*>& nodes) {
  if (!texture) return;
  texture->beginWithClear(0, 0, 0, 0);
  for (engine::Node* node : nodes) texture->drawNode(node);
  texture->end();
}
