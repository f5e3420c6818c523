#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace play {

// One scene of the game as the launcher starts it and the monkey, the
// benchmarks and the gallery visit it.
struct CatalogScene {
  std::string name;                        // letters, digits and underscores
  std::function<engine::Scene*()> create;  // empty: the scene the game starts on
  uint32_t seed;                           // for the random play on it
};

// Test names and failure messages show the scene by its name.
inline void PrintTo(const CatalogScene& scene, std::ostream* out) {
  *out << scene.name << " (seed " << scene.seed << ")";
}

// Every scene of the game: the game from its launch, the shell's screens
// (splash, home, level selection, loading, the story, the rating screen),
// each registered level and each hairstyle design. New levels join through
// the level routes, so whatever visits this list picks them up unasked.
std::vector<CatalogScene> sceneCatalog();

// The catalog's name for a level ("Level3"; level 14 is "Email_Popup") and for
// a hairstyle design of level 10 ("HairDesign4").
std::string levelSceneName(int level);
std::string hairDesignSceneName(int design);
// The catalog's name for the scene whose game layer is of class `className`
// ("HairDayView" is "Level1"); `className` itself when the catalog names it
// so, or has no name for it.
std::string catalogNameOfClass(const std::string& className);
// The entry called `name`, or null.
const CatalogScene* findScene(const std::vector<CatalogScene>& catalog, const std::string& name);

}  // namespace play
