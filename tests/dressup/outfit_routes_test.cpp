// Levels 12 and 13 open from the intro and from the well-done replay.
#include "dressup_test_support.h"
#include "shell/level_routes.h"

namespace dressup_test {
namespace {

TEST(OutfitRoutes, TheIntroAndTheReplayOpenEachLevel) {
  play::Harness h(play::Harness::Options{1, false});
  h.boot();
  struct Row {
    int level;
    // Captureless lambdas convert to this plain pointer, which lets a row choose the scene type
    // that sceneHolds takes as a template argument.
    bool (*holds)(const play::Harness&);
  };
  const Row rows[] = {
      {12, [](const play::Harness& p) { return p.sceneHolds<Dressup_view_latest>(); }},
      {13, [](const play::Harness& p) { return p.sceneHolds<Photo_shoot>(); }},
  };
  for (const Row& row : rows) {
    for (const shell::SceneChange& change :
         {shell::introRoute(row.level), shell::replayRoute(row.level, 0)}) {
      SCOPED_TRACE(row.level);
      // Ends the test on an empty factory, because the factory is called just below.
      ASSERT_TRUE(change.factory);
      EXPECT_EQ(change.seconds, 1);
      engine::Director::getInstance()->replaceScene(change.factory());
      h.step(2);
      EXPECT_TRUE(row.holds(h));
      EXPECT_EQ(touch_level, row.level);
    }
  }
  // There is no OutfitTest fixture here to reset the globals on teardown, so the test does it
  // itself.
  resetGameGlobals();
}

}  // namespace
}  // namespace dressup_test
