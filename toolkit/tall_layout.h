#pragma once

namespace engine {
class Node;
}

// The tall layout (`isIphone5`, on after launch): a scene squashes its layer
// in height and stretches its background, so the 768 x 1024 design still
// covers the taller screen.
inline constexpr float kTallLayerScaleY = 0.8f;
inline constexpr float kTallBackgroundScaleY = 1.3f;

// On the tall layout, sets `layer`'s height scale to `layerScaleY` (the
// hairstyle designs and the accessory scene pass their own 0.85) and
// `background`'s to 1.3 (a null background is left out); off it, nothing.
void applyTallLayout(engine::Node& layer, engine::Node* background,
                     float layerScaleY = kTallLayerScaleY);
