#include "activities/hairstyles/hairstyle_routes.h"

#include "activities/hairstyles/hair_designs.h"
#include "activities/hairstyles/hair_selection.h"
#include "shell/level_routes.h"

namespace hairstyles {

void installRoutes() {
  shell::setLevelRoute(kLevel, &HairSelection::createScene);
  for (int design = 1; design <= kDesignCount; ++design) {
    if (!hasHairDesign(design)) continue;
    shell::setHairstyleRoute(design, [design] { return createDesignScene(design); });
  }
}

}  // namespace hairstyles
