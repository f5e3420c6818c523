/*
 * Registers a scene factory for each design number that hasHairDesign accepts, with the number
 * captured by value so the route can be opened later.
 */
#include "activities/hairstyles/hairstyle_routes.h"

#include <string>

#include "activities/hairstyles/hair_designs.h"
#include "shell/level_routes.h"

namespace hairstyles {

void installRoutes() {
  for (int design = 1; design <= kDesignCount; ++design) {
    if (!hasHairDesign(design)) continue;
    shell::setHairstyleRoute(
        design, [design] { return createDesignScene(design); },
        "HairDesign" + std::to_string(design) + "::createScene");
  }
}

}  // namespace hairstyles
