// Every level the intro and the well-done replay open: the route's scene, its
// name in log lines, and what the level sets on entry (its number, and the
// level-selection page leaving it returns to).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/cleaning/phase1_durte_view.h"
#include "activities/cleaning/spa_view.h"
#include "activities/hair_care/hair_day_view.h"
#include "activities/hair_care/hair_salon.h"
#include "activities/hair_care/hair_spa.h"
#include "activities/hairstyles/hair_decoration_view.h"
#include "activities/hairstyles/hair_selection.h"
#include "activities/piercing_tattoo_outfit/back_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/dressup_view.h"
#include "activities/piercing_tattoo_outfit/ear_piercing.h"
#include "activities/piercing_tattoo_outfit/neck_tattoo_design.h"
#include "activities/piercing_tattoo_outfit/nose_piercing.h"
#include "activities/piercing_tattoo_outfit/photo_shoot.h"
#include "engine/director/director.h"
#include "game_state/globals.h"
#include "play_harness.h"
#include "shell/level_pages.h"
#include "shell/level_routes.h"

namespace play {
namespace {

constexpr int kPageKept = -1;  // the level leaves the page as level selection left it

struct Level {
  int number;
  const char* sceneName;
  int page;  // the level-selection page its thumb is on
  bool (*holds)(const Harness&);
};

template <typename T>
bool holds(const Harness& h) {
  return h.sceneHolds<T>();
}

const Level kLevels[] = {
    {1, "HairDayView::scene", 0, &holds<HairDayView>},
    {2, "SpaView::createScene", 0, &holds<SpaView>},
    {3, "HairSalon::createScene", 0, &holds<HairSalon>},
    {4, "Hair_Spa::createScene", 0, &holds<Hair_Spa>},
    {5, "Phase1_DurteView::scene", 1, &holds<Phase1_DurteView>},
    {6, "EarPiercing::createScene", 1, &holds<EarPiercing>},
    {7, "NosePiercing::createScene", 1, &holds<NosePiercing>},
    {8, "Nack_Tatoo_Design::createScene", 1, &holds<Nack_Tatoo_Design>},
    {9, "Back_Tattoo_Design::createScene", 2, &holds<Back_Tattoo_Design>},
    {10, "HairSelection::createScene", 2, &holds<HairSelection>},
    {11, "HairDecorationView::createScene", 2, &holds<HairDecorationView>},
    {12, "Dressup_view_latest::createScene", kPageKept, &holds<Dressup_view_latest>},
    {13, "Photo_shoot::createScene", 3, &holds<Photo_shoot>},
};

void PrintTo(const Level& level, std::ostream* out) {
  *out << "level " << level.number;
}

class LevelRoutes : public ::testing::TestWithParam<Level> {
 protected:
  // Drawn on a small frame: levels 1 and 2 paint into render textures.
  LevelRoutes() : h(Harness::Options{1, true, {96, 128}}) { h.boot(); }
  ~LevelRoutes() override { resetGameGlobals(); }
  Harness h;
};

TEST_P(LevelRoutes, TheIntroAndTheReplayOpenTheLevelWhichEntersItself) {
  const Level& level = GetParam();
  if (level.page != kPageKept) {
    EXPECT_EQ(shell::pageOfLevel(level.number), level.page) << "level selection shows it there";
  }
  std::vector<shell::SceneChange> changes{shell::introRoute(level.number)};
  // Level 10's replay reopens the hairstyle played, not the picker (the
  // hairstyle tests follow it).
  if (level.number != shell::kHairstyleLevel)
    changes.push_back(shell::replayRoute(level.number, 0));
  for (const shell::SceneChange& change : changes) {
    ASSERT_TRUE(change.factory);
    EXPECT_EQ(change.sceneName, level.sceneName);
    EXPECT_EQ(change.seconds, 1);
    touch_level = 0;
    const int pageBefore = 3 - shell::pageOfLevel(level.number);  // never the level's own
    NextPrevCount = pageBefore;
    engine::Director::getInstance()->replaceScene(change.factory());
    h.step(2);
    EXPECT_TRUE(level.holds(h));
    EXPECT_EQ(touch_level, level.number);
    EXPECT_EQ(NextPrevCount, level.page == kPageKept ? pageBefore : level.page);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelRoutes, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.number);
                         });

}  // namespace
}  // namespace play
