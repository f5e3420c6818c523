/*
 * Checks the table that says which scene a level or a hairstyle opens, and with which transition.
 * No scene is built: the registered factories just note their number, and built() runs one and
 * reports that number. The table is shared by the whole program, so the fixture resets it before
 * and after each test.
 */
#include "shell/level_routes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/scene.h"

namespace shell {
namespace {

// Factories that only say which of them ran.
int lastBuilt = 0;
SceneFactory factoryNumber(int number) {
  return [number]() -> engine::Scene* {
    lastBuilt = number;
    return nullptr;
  };
}

class LevelRoutesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetLevelRoutes();
    lastBuilt = 0;
  }
  void TearDown() override { resetLevelRoutes(); }

  // Gives 0 for an empty factory. Clearing the number first keeps an earlier call's result from
  // passing for this one.
  static int built(const SceneFactory& factory) {
    lastBuilt = 0;
    if (factory) factory();
    return lastBuilt;
  }
};

TEST_F(LevelRoutesTest, IntroOpensEachLevelsOwnSceneThroughAOneSecondIris) {
  for (int level = 1; level <= 13; ++level)
    setLevelRoute(level, factoryNumber(level), "Level" + std::to_string(level) + "::scene");
  for (int level = 1; level <= 13; ++level) {
    SCOPED_TRACE(level);
    const SceneChange change = introRoute(level);
    EXPECT_EQ(built(change.factory), level);
    EXPECT_EQ(change.transition, TransitionKind::RoundFade);
    EXPECT_FLOAT_EQ(change.seconds, 1.0f);
    EXPECT_EQ(change.sceneName, "Level" + std::to_string(level) + "::scene");
  }
  // Nothing was registered for level 14; the shell supplies this route itself.
  EXPECT_EQ(introRoute(14).sceneName, "Email_Popup::createScene");
}

TEST_F(LevelRoutesTest, ReplayReopensTheLevelButLevelTenReopensItsHairstyle) {
  for (int level = 1; level <= 12; ++level) setLevelRoute(level, factoryNumber(level), "level");
  // The offset keeps hairstyles and levels apart: level 10 with hairstyle 8 must run factory 108,
  // not 8 or 10.
  for (int design = 1; design <= 10; ++design)
    setHairstyleRoute(design, factoryNumber(100 + design),
                      "Design" + std::to_string(design) + "::createScene");

  struct Case {
    int level;
    int hairstyle;
    int built;
    TransitionKind transition;
    float seconds;
  };
  const Case cases[] = {
      {1, 3, 1, TransitionKind::RoundFade, 1.0f},  // the hairstyle matters to level 10 only
      {5, 1, 5, TransitionKind::RoundFade, 1.0f},  // the clean-up starts at its first phase
      {12, 1, 12, TransitionKind::RoundFade, 1.0f}, {10, 1, 101, TransitionKind::Fade, 0.1f},
      {10, 8, 108, TransitionKind::Fade, 0.1f},     {10, 10, 110, TransitionKind::Fade, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << "/" << c.hairstyle);
    const SceneChange change = replayRoute(c.level, c.hairstyle);
    EXPECT_EQ(built(change.factory), c.built);
    EXPECT_EQ(change.transition, c.transition);
    EXPECT_FLOAT_EQ(change.seconds, c.seconds);
  }
  EXPECT_EQ(replayRoute(10, 9).sceneName, "Design9::createScene");
}

TEST_F(LevelRoutesTest, UnknownLevelsAndDesignsGiveNoFactory) {
  for (int level = 1; level <= 13; ++level) EXPECT_FALSE(levelRoute(level)) << level;
  // Registrations outside the range must be ignored, not stored, so the lookups below still find
  // nothing.
  setLevelRoute(0, factoryNumber(1), "none");
  setLevelRoute(15, factoryNumber(1), "none");
  setHairstyleRoute(11, factoryNumber(1), "none");
  EXPECT_FALSE(levelRoute(0));
  EXPECT_FALSE(levelRoute(15));
  // A route without a factory still carries a name, as checked below, so callers must test the
  // factory before they run it.
  EXPECT_FALSE(introRoute(-3).factory);
  EXPECT_FALSE(replayRoute(10, 0).factory);
  EXPECT_FALSE(replayRoute(10, 11).factory);
  EXPECT_FALSE(hairstyleRoute(11));
  EXPECT_EQ(introRoute(3).sceneName, "level 3") << "the log says which level had no scene";
  EXPECT_EQ(replayRoute(10, 11).sceneName, "hairstyle 11");
}

TEST_F(LevelRoutesTest, ResetForgetsRegistrations) {
  setLevelRoute(3, factoryNumber(3), "three");
  setHairstyleRoute(2, factoryNumber(2), "two");
  resetLevelRoutes();
  // A reset does not leave the table empty: the rating level's route is there again at once.
  EXPECT_TRUE(levelRoute(kRatingLevel)) << "the rating screen is the shell's own";
  EXPECT_FALSE(levelRoute(3));
  EXPECT_FALSE(hairstyleRoute(2));
}

}  // namespace
}  // namespace shell
