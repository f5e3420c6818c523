#include "activities/hairstyles/hair_designs.h"

#include "engine/base/log.h"

namespace hairstyles {

engine::Scene* createDesignScene(int design) {
  switch (design) {
    case 1:
      return HairDesign1::createScene();
    case 8:
      return HairDesign8::createScene();
    default:
      engine::log::warning("HairDesign", "no scene for design %d", design);
      return nullptr;
  }
}

}  // namespace hairstyles
