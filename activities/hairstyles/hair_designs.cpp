/*
 * Maps a design number known only at run time to its scene class. Each HairDesign is a separate
 * template instance, so every number needs its own case; any other number logs a warning and gives
 * null, which callers must handle.
 */
#include "activities/hairstyles/hair_designs.h"

#include "engine/base/log.h"

namespace hairstyles {

engine::Scene* createDesignScene(int design) {
  switch (design) {
    case 1:
      return HairDesign1::createScene();
    case 2:
      return HairDesign2::createScene();
    case 3:
      return HairDesign3::createScene();
    case 4:
      return HairDesign4::createScene();
    case 5:
      return HairDesign5::createScene();
    case 6:
      return HairDesign6::createScene();
    case 7:
      return HairDesign7::createScene();
    case 8:
      return HairDesign8::createScene();
    case 9:
      return HairDesign9::createScene();
    case 10:
      return HairDesign10::createScene();
    default:
      engine::log::warning("HairDesign", "no scene for design %d", design);
      return nullptr;
  }
}

}  // namespace hairstyles
