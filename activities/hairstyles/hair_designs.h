#pragma once

#include "activities/hairstyles/hair_design_scene.h"
#include "engine/base/ref.h"
#include "toolkit/scene_with_layer.h"

// The scene classes of the traced hairstyles: each is the step engine on its
// design's table, nothing more. HairComb, Hide_Intersection, the step counter
// and the deferred onToolPlaced, onStrokeDone, onBackToPicker and
// onShowWellDone are the engine's, so HairDesign7::HairComb is the same step
// driver as every other design's.
template <int Design>
class HairDesign final : public hairstyles::HairDesignScene {
 public:
  static engine::Scene* createScene() { return sceneWithLayer<HairDesign>(); }
  static HairDesign* create() { return engine::createInitialized<HairDesign>(); }
  HairDesign() : HairDesignScene(hairstyles::hairDesignData(Design)) {}
};

using HairDesign1 = HairDesign<1>;
using HairDesign8 = HairDesign<8>;

namespace hairstyles {

// The scene of design 1 to 10 (the picker's thumbnails and the replay); null
// for a design without a scene.
engine::Scene* createDesignScene(int design);

}  // namespace hairstyles
