#include "shell/level_routes.h"

#include <array>

#include "engine/base/log.h"
#include "shell/email_popup.h"

namespace shell {
namespace {

constexpr const char* kTag = "LevelRoutes";
constexpr float kIntroSeconds = 1.0f;
constexpr float kReplaySeconds = 1.0f;
constexpr float kHairstyleReplaySeconds = 0.1f;

constexpr std::array<std::string_view, kLastLevel> kLevelSceneNames = {
    "HairDayView::scene",
    "SpaView::createScene",
    "HairSalon::createScene",
    "Hair_Spa::createScene",
    "Phase1_DurteView::scene",
    "EarPiercing::createScene",
    "NosePiercing::createScene",
    "Nack_Tatoo_Design::createScene",
    "Back_Tattoo_Design::createScene",
    "HairSelection::createScene",
    "HairDecorationView::createScene",
    "Dressup_view_latest::createScene",
    "Photo_shoot::createScene",
    "Email_Popup::createScene",
};

constexpr std::array<std::string_view, kHairstyleDesigns> kHairstyleSceneNames = {
    "HairDesign1::createScene",  "HairDesign2::createScene", "HairDesign3::createScene",
    "HairDesign4::createScene",  "HairDesign5::createScene", "HairDesign6::createScene",
    "HairDesign7::createScene",  "HairDesign8::createScene", "HairDesign9::createScene",
    "HairDesign10::createScene",
};

struct Routes {
  std::array<SceneFactory, kLastLevel> levels;
  std::array<SceneFactory, kHairstyleDesigns> hairstyles;

  // The rating screen is the shell's own.
  Routes() {
    levels[kRatingLevel - 1] = [] { return Email_Popup::createScene(); };
  }
};

Routes& routes() {
  static Routes table;
  return table;
}

bool inRange(int value, int last) {
  return value >= 1 && value <= last;
}

}  // namespace

void setLevelRoute(int level, SceneFactory factory) {
  if (!inRange(level, kLastLevel)) {
    engine::log::warning(kTag, "no level %d; route ignored", level);
    return;
  }
  routes().levels[static_cast<size_t>(level - 1)] = std::move(factory);
}

void setHairstyleRoute(int design, SceneFactory factory) {
  if (!inRange(design, kHairstyleDesigns)) {
    engine::log::warning(kTag, "no hairstyle design %d; route ignored", design);
    return;
  }
  routes().hairstyles[static_cast<size_t>(design - 1)] = std::move(factory);
}

SceneFactory levelRoute(int level) {
  if (!inRange(level, kLastLevel)) return {};
  return routes().levels[static_cast<size_t>(level - 1)];
}

SceneFactory hairstyleRoute(int design) {
  if (!inRange(design, kHairstyleDesigns)) return {};
  return routes().hairstyles[static_cast<size_t>(design - 1)];
}

void resetLevelRoutes() {
  routes() = Routes();
}

std::string_view levelSceneName(int level) {
  if (!inRange(level, kLastLevel)) return "no scene";
  return kLevelSceneNames[static_cast<size_t>(level - 1)];
}

SceneChange introRoute(int level) {
  return {levelRoute(level), TransitionKind::RoundFade, kIntroSeconds, levelSceneName(level)};
}

SceneChange replayRoute(int level, int hairstyle) {
  if (level != kHairstyleLevel) {
    return {levelRoute(level), TransitionKind::RoundFade, kReplaySeconds, levelSceneName(level)};
  }
  const std::string_view name = inRange(hairstyle, kHairstyleDesigns)
                                    ? kHairstyleSceneNames[static_cast<size_t>(hairstyle - 1)]
                                    : std::string_view("no hairstyle scene");
  return {hairstyleRoute(hairstyle), TransitionKind::Fade, kHairstyleReplaySeconds, name};
}

}  // namespace shell
