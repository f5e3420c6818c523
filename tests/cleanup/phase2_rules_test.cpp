// The second phase's timed parts: the clock under the cap, and the level
// button while the magnified view is open.

#include "cleanup_test_support.h"
#include "engine/render/gl_context.h"
#include "engine/scene/render_texture.h"
#include "no_gl_context.h"
#include "shell/level_screen.h"

namespace cleanup_test {
namespace {

using namespace phase2;

class Phase2Rules : public CleanupTest {
 protected:
  void SetUp() override { start(&second_view::scene, /*render=*/false); }

  // Skips to the cap step and puts the cap on her head.
  void placeTheCap() {
    two().icon(kCap)->setOpacity(255);
    press(iconAt(kCap));
    move(kCapPoint - kToolGrip);
    release();
    ASSERT_TRUE(two().headCap()->isVisible());
    ASSERT_FALSE(inputOn());
  }
  bool clockDone() { return two().icon(kComb)->getOpacity() == 255; }
};

TEST_F(Phase2Rules, TheClockTurnsTenSecondsWithInputOffThenTheCombIsNext) {
  placeTheCap();
  EXPECT_EQ(musicPlayed().back(), "Time clock.mp3");
  EXPECT_TRUE(h().played("LEAVE IT FOR SOME TIME .mp3"));
  h().runFor(9.8f);
  EXPECT_FALSE(clockDone());
  h().runFor(0.3f);
  EXPECT_TRUE(clockDone());
  EXPECT_EQ(musicPlayed().back(), "background_music.mp3");
  EXPECT_EQ(st2().capHeld, 0);
  EXPECT_FALSE(inputOn());
  h().runFor(0.55f);
  EXPECT_TRUE(inputOn());
}

// The turn need not land exactly on 360 degrees: a hand whose turn has ended
// short of it, or that has gone past it, still ends the wait.
TEST_F(Phase2Rules, TheClockEndsWhenTheTurnEndsOrPassesAFullCircle) {
  struct Case {
    float angle;
    bool turning;
    bool done;
  };
  for (const Case& c : {Case{359.99f, false, true}, Case{360, true, true}, Case{360.5f, true, true},
                        Case{180, false, true}, Case{180, true, false}}) {
    SCOPED_TRACE(c.angle);
    start(&second_view::scene, false);
    placeTheCap();
    h().runFor(1);
    engine::Sprite* hand = two().clockHand();
    if (!c.turning) hand->stopAllActions();
    hand->setRotation(c.angle);
    two().clock_method();
    EXPECT_EQ(clockDone(), c.done);
  }
}

TEST_F(Phase2Rules, TheLevelButtonWaitsWhileTheMagnifiedViewIsOpen) {
  dropTheMagnifier();
  ASSERT_TRUE(st2().magnifierBusy);
  const Vec2 button = two().levelButton()->getPosition();
  press(button);
  release();
  h().runFor(0.6f);
  EXPECT_TRUE(inputOn());
  EXPECT_NE(h().find<second_view>(), nullptr);
  // The close button ends the view; the button works again.
  h().tap(screen(two().closeButton()->getPosition()));
  EXPECT_FALSE(st2().magnifierBusy);
  press(button);
  EXPECT_FALSE(inputOn());
  release();
  h().runFor(1);
  EXPECT_NE(h().find<Level_screen>(), nullptr);
}

// The snapshot holds the dry hair from set-up on; a rub stamp wipes it clear
// where the brush lands, so the oily hair beneath shows through.
class Phase2Snapshot : public CleanupTest {
 protected:
  void SetUp() override { startPhase2(); }
};

TEST_F(Phase2Snapshot, ARubStampWipesTheDryHairAway) {
  engine::RenderTexture* picture = two().hairPicture();
  ASSERT_NE(picture, nullptr);
  // The brush takes the finger's screen point as its place in the squashed
  // layer, 115 higher (120 less half the probe's height); aim it at the
  // middle of the front hair.
  const Vec2 stamp{372, 820};
  const Vec2 onScreen{stamp.x, 512 + (stamp.y - 512) / 0.8f - 115};
  auto alphaAt = [&](Vec2 p) {
    const std::vector<uint8_t> pixels = picture->readPixels();
    const size_t row = static_cast<size_t>(1023 - int(p.y));
    return pixels[(row * 768 + static_cast<size_t>(p.x)) * 4 + 3];
  };
  EXPECT_EQ(alphaAt(stamp), 255);
  EXPECT_EQ(alphaAt({100, 100}), 0);
  for (int i = 0; i < kOilSpotCount; ++i) two().oilMark(i)->setOpacity(0);
  two().bottle_anim_complete();
  ASSERT_EQ(st2().rubMode, 1);
  EXPECT_TRUE(two().hairSnapshot()->isVisible());
  h().press(onScreen + Vec2(0, 6));
  h().moveTo(onScreen);
  EXPECT_EQ(alphaAt(stamp), 0);
  EXPECT_EQ(alphaAt(stamp + Vec2(60, 0)), 255);
  h().release();
}

// Without a drawing context there is no snapshot to wipe: the rub still
// counts its dots and the plain stand-in stays as it was.
class Phase2WithoutDrawing : public CleanupTest {
 protected:
  void SetUp() override {
    ASSERT_FALSE(engine::GLContext::hasCurrent());
    start(&second_view::scene, /*render=*/false);
  }
  play::NoGLContext noContext_;
};

TEST_F(Phase2WithoutDrawing, TheRubCountsItsDotsWithNoSnapshotToWipe) {
  ASSERT_EQ(two().hairPicture(), nullptr);
  ASSERT_NE(two().hairSnapshot(), nullptr);
  for (int i = 0; i < kOilSpotCount; ++i) two().oilMark(i)->setOpacity(0);
  two().bottle_anim_complete();
  ASSERT_EQ(st2().rubMode, 1);
  press(kAside);
  for (int i = 0; i < 3; ++i) {
    move(two().rubDot(i)->getPosition());
    h().step();
  }
  release();
  EXPECT_EQ(st2().rubDots, 3);
  EXPECT_EQ(st2().rubMode, 1);
  EXPECT_EQ(two().hairPicture(), nullptr);
  EXPECT_EQ(two().hairSnapshot()->getChildrenCount(), 0u);
}

// The view closed before the hunt is over keeps its tapped germs gone; the
// magnifier dropped again opens it once more.
TEST_F(Phase2Rules, TheViewClosedEarlyReopensWithItsTappedGermsGone) {
  dropTheMagnifier();
  tapGerm(0);
  tapGerm(1);
  h().runFor(0.4f);
  h().tap(screen(two().closeButton()->getPosition()));
  EXPECT_EQ(st2().magnifierOpen, 0);
  EXPECT_TRUE(two().icon(kMagnifier)->isVisible());
  h().runFor(1.1f);
  dropTheMagnifier();
  EXPECT_EQ(st2().magnifierOpen, 1);
  EXPECT_EQ(two().magnifierLayer()->getPosition(), Vec2(0, 0));
  EXPECT_FALSE(two().germ(0)->isVisible());
  EXPECT_FALSE(two().germ(1)->isVisible());
  for (int i = 2; i < kGermCount; ++i) tapGerm(i);
  EXPECT_EQ(st2().germsKilled, kGermCount);
  h().runFor(0.4f);
  EXPECT_EQ(st2().magnifierDone, 1);
}

}  // namespace
}  // namespace cleanup_test
