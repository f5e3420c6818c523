// The back tattoo's own numbers, written out rather than read from the
// level's tables: her blink, the strip's ring, and a set-up without a
// drawing surface for her snapshot.
#include <vector>

#include "no_gl_context.h"
#include "tattoo_test_support.h"

namespace tattoo_test {
namespace {

class BackTattoo : public ::testing::Test, protected TattooPlay {
 protected:
  BackTattoo() : TattooPlay(kBack, {1, false}) {}
  bool eyesOpen() const { return shows(n().faceSprite, "Back_spa_Character_open_face.png"); }
};

// Open 1 s, shut 0.2 s, round after round.
TEST_F(BackTattoo, HerEyesStayOpenASecondAndShutAFifth) {
  std::vector<int> opens, shuts;
  bool open = eyesOpen();
  for (int frame = 1; frame <= 60 * 4; ++frame) {
    h.step();
    if (eyesOpen() != open) (eyesOpen() ? opens : shuts).push_back(frame);
    open = eyesOpen();
  }
  ASSERT_GE(shuts.size(), 2u);
  ASSERT_GE(opens.size(), 2u);
  EXPECT_NEAR(shuts[1] - shuts[0], 72, 1) << "a round of 1.2 s";
  const int openedAfter = opens[0] > shuts[0] ? opens[0] : opens[1];
  EXPECT_NEAR(openedAfter - shuts[0], 12, 1) << "shut for 0.2 s";
}

// The strip's ring shows 0.3 s after the strip is picked: probed two frames
// before and after (the pick's press and one more frame are already gone).
TEST_F(BackTattoo, TheStripsRingShowsAfterThreeTenths) {
  cleanWithCotton();
  press(toolHome(kStrip));
  h.step();
  const Sprite* ring = (*c().hintGlobal)->roundMarker;
  h.step(18 - 4);
  EXPECT_NE(ring->getOpacity(), 255) << "two frames before";
  h.step(4);
  EXPECT_EQ(ring->getOpacity(), 255) << "two frames after";
  release();
}

// Without a drawing surface there is no snapshot of her; the live sprites
// still show her and the level plays.
TEST(BackTattooWithoutGL, PlaysWithoutItsSnapshot) {
  play::Harness h({1, false});
  launchGlobals();
  {
    play::NoGLContext noContext;
    engine::Director::getInstance()->runWithScene(Back_Tattoo_Design::createScene());
  }
  h.step();
  auto* level = h.find<TattooScene>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->nodes().snapshotTexture, nullptr);
  EXPECT_TRUE(level->nodes().heroineSprite->isVisible());
  h.runFor(1.2f);
  h.tap(play::Harness::worldPointIn(level, tattoo::toolHomes[0]));
  EXPECT_EQ(level->state().currentTool, kCotton);
  resetGameGlobals();
}

}  // namespace
}  // namespace tattoo_test
