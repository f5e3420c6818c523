// The second phase's timed parts: the clock under the cap, and the level
// button while the magnified view is open.

#include "cleanup_test_support.h"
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
  for (const Case& c : {Case{359.99f, false, true}, Case{360.5f, true, true},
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

}  // namespace
}  // namespace cleanup_test
