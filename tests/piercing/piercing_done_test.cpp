// The end of the piercing levels: the completion timer, the Done button and
// its one popup, over both scenes.

#include "piercing_test_support.h"

namespace piercing_test {
namespace {

using namespace piercing;

class PiercingDone : public PiercingTest {
 protected:
  void SetUp() override {
    upToTheJewellery();
    waitForInput();
    tap(itemAt(2));
    waitForInput();
    tap(kStudTabAt);
    waitForInput();
  }
};

TEST_P(PiercingDone, CompletionComesAfterTheLastTouchEndAndRunsOnce) {
  // The stud is chosen at the press; the timer is armed at the end.
  press(itemAt(4));
  EXPECT_EQ(st().tattooChosen, 1);
  h.runFor(2);
  EXPECT_FALSE(st().phaseDone);
  // A tap where Done will be does nothing before the completion.
  release();
  h.runFor(0.85f);
  EXPECT_FALSE(scene->doneButton()->isVisible());
  h.runFor(0.1f);
  EXPECT_TRUE(scene->doneButton()->isVisible());
  EXPECT_EQ(timesPlayed(cfg().completionVoice), 1);
  // Later touch ends arm it again; it does its work only once.
  h.runFor(cfg().completionLock);
  waitForInput();
  tap(kEmptySpot);
  h.runFor(1);
  EXPECT_EQ(timesPlayed(cfg().completionVoice), 1);
}

TEST_P(PiercingDone, DoneBeforeTheCompletionDoesNothing) {
  tap(doneAt());
  h.runFor(2.5f);
  EXPECT_EQ(*script().wellDone, nullptr);
  EXPECT_TRUE(popups().empty());
}

TEST_P(PiercingDone, DoneOpensOnePopupHoweverOftenItIsTapped) {
  tap(itemAt(4));
  h.runFor(1 + cfg().completionLock);
  waitForInput();
  tap(doneAt());
  // The cool-down over and the popup not yet there: a second tap.
  h.runFor(1.6f);
  ASSERT_TRUE(popups().empty());
  tap(doneAt());
  h.runFor(3);
  ASSERT_EQ(popups().size(), 1u);
  EXPECT_EQ(*script().wellDone, popups().front());
  EXPECT_TRUE(popup_open);
}

TEST_P(PiercingDone, TheNoseRefusesDoneForTwoSecondsAfterTheCompletion) {
  tap(itemAt(4));
  h.runFor(1);
  ASSERT_TRUE(scene->doneButton()->isVisible());
  h.runFor(1);
  tap(doneAt());
  h.runFor(2.5f);
  // The ear's Done takes the tap; the nose's background still holds its lock.
  EXPECT_EQ(popups().size(), cfg().completionLock > 0 ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, PiercingDone, ::testing::Values(&kEar, &kNose), scriptName);

}  // namespace
}  // namespace piercing_test
