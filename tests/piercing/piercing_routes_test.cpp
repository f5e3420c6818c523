// Levels 6 and 7 open from level selection, through the loading screen and
// the story.

#include "catalog/scene_catalog.h"
#include "engine/director/director.h"
#include "piercing_test_support.h"
#include "shell/introduction_popup.h"
#include "shell/level_screen.h"

namespace piercing_test {
namespace {

// A level's number paired with the check that tells its scene from the other piercing scene.
struct Level {
  int number;
  bool (*isScene)(const engine::Node*);
};

// A null node casts to null as well, so the answer is then false rather than a crash.
template <typename T>
bool is(const engine::Node* node) {
  return dynamic_cast<const T*>(node) != nullptr;
}

const Level kLevels[] = {{6, &is<EarPiercing>}, {7, &is<NosePiercing>}};

class PiercingRoutes : public ::testing::Test {
 protected:
  // The harness is booted before any test body runs; the destructor resets the game's globals
  // while the harness still exists, as members are destroyed after its body.
  PiercingRoutes() : h(play::Harness::Options{1, false}) { h.boot(); }
  ~PiercingRoutes() override { resetGameGlobals(); }

  PiercingScene* level() const { return h.find<PiercingScene>(); }

  play::Harness h;
};

TEST_F(PiercingRoutes, LevelSelectionLeadsThroughTheStoryToTheLevel) {
  // Both levels run in one harness, so the second round replaces the first level's scene with
  // level selection.
  for (const Level& l : kLevels) {
    NextPrevCount = 1;
    engine::Director::getInstance()->replaceScene(Level_screen::createScene());
    h.runFor(2.5f);
    auto* levels = h.find<Level_screen>();
    ASSERT_NE(levels, nullptr);
    h.tapNode(levels->thumb(l.number));
    ASSERT_TRUE(h.runUntil([&] { return h.find<IntroductionPopup>() != nullptr; }, 10));
    h.runFor(1.5f);
    h.tapNode(h.find<IntroductionPopup>()->skipButton());
    ASSERT_TRUE(h.runUntil([&] { return level() != nullptr; }, 5)) << l.number;
    // level() finds the shared PiercingScene type, which either level would satisfy; this check
    // tells ear from nose.
    EXPECT_TRUE(l.isScene(level())) << l.number;
    EXPECT_EQ(touch_level, l.number);
    EXPECT_EQ(NextPrevCount, 1);
  }
}

TEST(PiercingCatalog, BothLevelsAreInTheSceneCatalog) {
  int found = 0;
  for (const play::CatalogScene& entry : play::sceneCatalog())
    if (entry.name == "Level6" || entry.name == "Level7") ++found;
  EXPECT_EQ(found, 2);
}

}  // namespace
}  // namespace piercing_test
