#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace play {

struct MonkeyScene {
  std::string name;                        // a test name: letters, digits and underscores
  std::function<engine::Scene*()> create;  // empty: the scene the game starts on
  uint32_t seed;
};

// Every scene of the game: the shell's screens, each registered level and
// each hairstyle design. New levels join through the level routes.
std::vector<MonkeyScene> monkeyScenes();

}  // namespace play
