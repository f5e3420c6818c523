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
using HairDesign2 = HairDesign<2>;
using HairDesign3 = HairDesign<3>;
using HairDesign4 = HairDesign<4>;
using HairDesign5 = HairDesign<5>;
using HairDesign6 = HairDesign<6>;
using HairDesign7 = HairDesign<7>;
using HairDesign8 = HairDesign<8>;
using HairDesign9 = HairDesign<9>;
using HairDesign10 = HairDesign<10>;

namespace hairstyles {

// The scene of design 1 to 10 (the picker's thumbnails and the replay); null
// for a number out of range.
engine::Scene* createDesignScene(int design);

}  // namespace hairstyles
