#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Scene;
}

namespace shell {

// Builds a new, set-up scene (a scene's static factory).
using SceneFactory = std::function<engine::Scene*()>;

constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 14;
constexpr int kRatingLevel = 14;       // the rating screen, not an activity
constexpr int kHairstyleLevel = 10;    // its picker opens one of the hairstyle designs
constexpr int kHairstyleDesigns = 10;  // HairDesign1 to HairDesign10

// The scene of each level (`touch_level`). The activities register their
// factories at start-up, so the shell never depends on them; the rating
// screen of level 14 is registered from the start. A level out of range is
// logged and ignored. `name` names the factory in log lines
// ("HairDayView::scene").
void setLevelRoute(int level, SceneFactory factory, std::string_view name);
// The hairstyle design scenes, which the level-10 replay opens directly.
void setHairstyleRoute(int design, SceneFactory factory, std::string_view name);
// Empty when nothing is registered (or out of range).
SceneFactory levelRoute(int level);
SceneFactory hairstyleRoute(int design);
// Forgets every registration but the rating screen's (tests, a new launch).
void resetLevelRoutes();

// The name its route gave the factory of a level ("level 3" when none is
// registered).
std::string levelSceneName(int level);

enum class TransitionKind {
  RoundFade,  // the iris
  Fade,       // the engine's plain fade
};

// A scene to build and how to change to it.
struct SceneChange {
  SceneFactory factory;  // empty: no scene is known for the request
  TransitionKind transition = TransitionKind::RoundFade;
  float seconds = 0;
  std::string sceneName;  // for log lines
};

// The intro opens its level through a 1 s iris.
SceneChange introRoute(int level);
// The well-done replay starts the level's scene again through a 1 s iris;
// level 10 reopens the hairstyle just played, skipping the picker, through a
// 0.1 s fade. Level 5, whose popup its second phase (second_view) shows,
// starts again at its first phase.
SceneChange replayRoute(int level, int hairstyle);

}  // namespace shell
