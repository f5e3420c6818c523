/*
 * Maps level and hairstyle numbers to scene factories and builds scene changes from them. The
 * setters fill a table, the lookups read it through registered(), and introRoute() and
 * replayRoute() add the transition and its duration. A number that is out of range or has no
 * factory gives an empty factory, not an error, so whoever takes a SceneChange has to expect one.
 * Nothing locks the table, so routes should be set and read on one thread.
 */
#include "shell/level_routes.h"

#include <array>
#include <string>

#include "engine/base/log.h"
#include "shell/email_popup.h"

namespace shell {
namespace {

constexpr const char* kTag = "LevelRoutes";
constexpr float kIntroSeconds = 1.0f;
constexpr float kReplaySeconds = 1.0f;
constexpr float kHairstyleReplaySeconds = 0.1f;

// A factory with its name, for log lines.
struct Route {
  SceneFactory factory;
  std::string name;
};

struct Routes {
  std::array<Route, kLastLevel> levels;
  std::array<Route, kHairstyleDesigns> hairstyles;

  // The rating screen is the shell's own.
  Routes() {
    levels[kRatingLevel - 1] = {[] { return Email_Popup::createScene(); },
                                "Email_Popup::createScene"};
  }
};

// The table is built at first use, so a route may be set even from another file's static
// initialiser.
Routes& routes() {
  static Routes table;
  return table;
}

bool inRange(int value, int last) {
  return value >= 1 && value <= last;
}

// The registered route of `number` in `table`, or null.
template <size_t N>
const Route* registered(const std::array<Route, N>& table, int number) {
  // Numbers start at 1 and slots at 0: number 3 reads slot 2. The result points into the table, so
  // a later set or reset changes what it refers to.
  if (!inRange(number, int(N))) return nullptr;
  const Route& route = table[static_cast<size_t>(number - 1)];
  return route.factory ? &route : nullptr;
}

}  // namespace

void setLevelRoute(int level, SceneFactory factory, std::string_view name) {
  if (!inRange(level, kLastLevel)) {
    engine::log::warning(kTag, "no level %d; route ignored", level);
    return;
  }
  // Replaces whatever the slot held, the built-in rating route included.
  routes().levels[static_cast<size_t>(level - 1)] = {std::move(factory), std::string(name)};
}

void setHairstyleRoute(int design, SceneFactory factory, std::string_view name) {
  if (!inRange(design, kHairstyleDesigns)) {
    engine::log::warning(kTag, "no hairstyle design %d; route ignored", design);
    return;
  }
  routes().hairstyles[static_cast<size_t>(design - 1)] = {std::move(factory), std::string(name)};
}

SceneFactory levelRoute(int level) {
  const Route* route = registered(routes().levels, level);
  return route ? route->factory : SceneFactory();
}

SceneFactory hairstyleRoute(int design) {
  const Route* route = registered(routes().hairstyles, design);
  return route ? route->factory : SceneFactory();
}

void resetLevelRoutes() {
  // The fresh table drops the routes set so far, and its constructor puts the rating screen back.
  routes() = Routes();
}

std::string levelSceneName(int level) {
  const Route* route = registered(routes().levels, level);
  // The fallback keeps log lines readable: an unregistered level 5 is called "level 5".
  return route ? route->name : "level " + std::to_string(level);
}

SceneChange introRoute(int level) {
  return {levelRoute(level), TransitionKind::RoundFade, kIntroSeconds, levelSceneName(level)};
}

SceneChange replayRoute(int level, int hairstyle) {
  // Only the hairstyle level looks at `hairstyle`; it uses the second table and a 0.1 s fade,
  // where other levels take their normal route with a 1 s round fade.
  if (level != kHairstyleLevel) {
    return {levelRoute(level), TransitionKind::RoundFade, kReplaySeconds, levelSceneName(level)};
  }
  const Route* route = registered(routes().hairstyles, hairstyle);
  if (!route)
    return {{},
            TransitionKind::Fade,
            kHairstyleReplaySeconds,
            "hairstyle " + std::to_string(hairstyle)};
  return {route->factory, TransitionKind::Fade, kHairstyleReplaySeconds, route->name};
}

}  // namespace shell
