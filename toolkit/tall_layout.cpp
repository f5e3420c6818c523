/*
 * Sets height scales outright when the global flag is on, so repeated calls don't compound.
 */
#include "toolkit/tall_layout.h"

#include "engine/scene/node.h"
#include "game_state/globals.h"

void applyTallLayout(engine::Node& layer, engine::Node* background, float layerScaleY) {
  if (!isIphone5) return;
  layer.setScaleY(layerScaleY);
  if (background) background->setScaleY(kTallBackgroundScaleY);
}
