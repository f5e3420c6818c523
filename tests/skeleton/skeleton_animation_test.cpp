/*
 * Tests playback of skeletal animations on a small figure supplied by the fixture: pose chaining,
 * interpolation, queues, tracks, time scales and resets. Each test adds a figure, starts
 * animations on numbered tracks, advances time with runFor or step, and reads the resulting bones
 * and slots. Wave turns the arm from 0 to 90 degrees in 1 s, Slide moves the root over 2 s, and
 * Blink switches the face within 0.5 s; the expected numbers follow from these.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/skeleton/skeleton_animation.h"
#include "skeleton_test_support.h"

namespace engine {
namespace {

using testing::SkeletonTest;

class SkeletonAnimationTest : public SkeletonTest {
 protected:
  static float armRotation(SkeletonAnimation* figure) { return figure->findBone("arm")->rotation; }
  // Reads the slot's current attachment name; the slot is assumed to exist, as it does in the
  // fixture's figure.
  static std::string faceShows(SkeletonAnimation* figure) {
    return figure->findSlot("face")->getAttachmentName();
  }
};

TEST_F(SkeletonAnimationTest, SetUpPoseChainsBoneTransforms) {
  SkeletonAnimation* figure = addFigure();
  ASSERT_FALSE(figure->hasLoadFailed());
  Bone* hand = figure->findBone("hand");
  ASSERT_NE(hand, nullptr);
  EXPECT_FLOAT_EQ(hand->getWorldX(), 50);
  EXPECT_FLOAT_EQ(hand->getWorldY(), 10);

  // Turning and stretching the parent carries the child.
  Bone* arm = figure->findBone("arm");
  arm->rotation = 90;
  arm->scaleX = 2;
  // The world values of the hand are derived from its parents, so they have to be recomputed after
  // the arm is changed by hand.
  figure->updateWorldTransform();
  EXPECT_NEAR(hand->getWorldX(), 0, 1e-4);
  // The arm sits at height 10 and the hand 50 along it. Doubled and turned upright, that is 10 + 2
  // * 50 = 110, with nothing left sideways.
  EXPECT_NEAR(hand->getWorldY(), 110, 1e-4);
  EXPECT_NEAR(hand->getWorldRotationX(), 90, 1e-4);
  EXPECT_NEAR(hand->getWorldScaleX(), 2, 1e-5);
  EXPECT_NEAR(hand->getWorldScaleY(), 1, 1e-5);
  EXPECT_EQ(figure->findBone("nobody"), nullptr);
}

TEST_F(SkeletonAnimationTest, RotationIsInterpolatedBetweenKeys) {
  SkeletonAnimation* figure = addFigure();
  figure->setAnimation(0, "Wave", false);
  runFor(0.5f);
  EXPECT_NEAR(armRotation(figure), 45, 0.01);
  const Bone* hand = figure->findBone("hand");
  // At 45 degrees the 50 units split evenly, about 35.36 each way, and the arm's own height of 10
  // is added to y.
  EXPECT_NEAR(hand->getWorldX(), 50 * std::cos(3.14159265f / 4), 0.01);
  EXPECT_NEAR(hand->getWorldY(), 10 + 50 * std::sin(3.14159265f / 4), 0.01);
}

TEST_F(SkeletonAnimationTest, LoopingWrapsAndAOneShotHoldsItsLastPose) {
  SkeletonAnimation* figure = addFigure();
  TrackEntry* wave = figure->setAnimation(0, "Wave", true);
  runFor(1.25f);
  // 1.25 s into a loop of 1 s leaves 0.25 s, and a quarter of 90 degrees is 22.5.
  EXPECT_NEAR(armRotation(figure), 22.5, 0.05) << "a quarter into the second loop";
  EXPECT_FALSE(wave->isComplete());

  wave = figure->setAnimation(0, "Wave", false);
  runFor(3.0f);
  EXPECT_NEAR(armRotation(figure), 90, 1e-3);
  EXPECT_TRUE(wave->isComplete());
  EXPECT_EQ(figure->getCurrent(0), wave) << "a finished one-shot stays current";
}

TEST_F(SkeletonAnimationTest, SteppedKeysHoldUntilTheNextKey) {
  SkeletonAnimation* figure = addFigure();
  figure->setAnimation(0, "Slide", false);
  runFor(0.9f);
  // The key at the start is stepped, so x stays at 0 right up to the key at 1 s instead of
  // drifting towards 50.
  EXPECT_FLOAT_EQ(figure->findBone("root")->x, 0);
  runFor(0.6f);  // 1.5 s: halfway from 50 to 100
  EXPECT_NEAR(figure->findBone("root")->x, 75, 0.1);
}

TEST_F(SkeletonAnimationTest, AttachmentKeysSwitchWhatASlotShows) {
  SkeletonAnimation* figure = addFigure();
  EXPECT_EQ(faceShows(figure), "face_open");
  // Playing on track 1 with track 0 empty shows that tracks can be used in any order.
  figure->setAnimation(1, "Blink", false);
  step();
  EXPECT_EQ(faceShows(figure), "face_closed");
  runFor(0.25f);
  EXPECT_EQ(faceShows(figure), "face_open");
}

TEST_F(SkeletonAnimationTest, AddAnimationQueuesAfterTheCurrentOne) {
  struct Case {
    const char* name;
    bool firstLoops;
    float delay;
    float playedBefore;  // of the first animation, when the second is queued
    float startsAt;      // track time of the first when the second begins
  };
  // A delay of 0 means the end of the running pass: 1 s for a one-shot, but 2 s for a loop already
  // 1.5 s in. A positive delay counts from the start of the first animation, and a negative one is
  // taken off its end, 1 - 0.25 = 0.75.
  const Case cases[] = {
      {"after a one-shot ends", false, 0, 0, 1.0f},
      {"after the current loop of a looping one", true, 0, 1.5f, 2.0f},
      {"a delay counts from the previous start", true, 0.5f, 0, 0.5f},
      {"a negative delay starts before the end", false, -0.25f, 0, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkeletonAnimation* figure = addFigure();
    figure->setAnimation(1, "Wave", c.firstLoops);
    runFor(c.playedBefore);
    TrackEntry* queued = figure->addAnimation(1, "Slide", true, c.delay);
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(figure->getCurrent(1)->getAnimationName(), "Wave");
    EXPECT_EQ(figure->getCurrent(1)->getNext(), queued);

    // Stops 0.05 s short of the switch to see the first animation still current. The 0.1 s that
    // follows crosses it and leaves 0.05 s on the second one's clock.
    runFor(c.startsAt - c.playedBefore - 0.05f);
    EXPECT_EQ(figure->getCurrent(1)->getAnimationName(), "Wave");
    runFor(0.1f);
    EXPECT_EQ(figure->getCurrent(1), queued);
    EXPECT_NEAR(queued->getTrackTime(), 0.05, 0.02) << "time past the switch is kept";
    // Each case builds its own figure, so the finished one is taken out of the scene.
    figure->removeFromParent();
  }
}

TEST_F(SkeletonAnimationTest, AnEmptyTrackStartsAQueuedAnimationAfterItsDelay) {
  SkeletonAnimation* figure = addFigure();
  // With nothing on the track there is no end to wait for, so the delay counts from this call.
  // After 1.0 s in all, Wave has run for 0.5 s and the arm stands at 45 degrees.
  figure->addAnimation(0, "Wave", false, 0.5f);
  runFor(0.4f);
  EXPECT_FLOAT_EQ(armRotation(figure), 0) << "still waiting";
  runFor(0.6f);  // 0.5 s into Wave
  EXPECT_NEAR(armRotation(figure), 45, 0.1);
}

TEST_F(SkeletonAnimationTest, TheHomeScreenChainPlaysOnceThenLoops) {
  // Clear, one pass of a first animation, then a looping one queued behind it.
  SkeletonAnimation* figure = addFigure();
  figure->setTimeScale(1);
  figure->clearTracks();
  figure->addAnimation(1, "Wave", false, 0);
  figure->addAnimation(1, "Blink", true, 0);
  EXPECT_EQ(figure->getCurrent(1)->getAnimationName(), "Wave");
  // Just past the 1 s of Wave, so the queued Blink has taken over.
  runFor(1.1f);
  EXPECT_EQ(figure->getCurrent(1)->getAnimationName(), "Blink");
  EXPECT_FLOAT_EQ(armRotation(figure), 0) << "what the first one keyed is undone";
  // Ten passes of Blink; it must not end or give way, since nothing is queued behind it.
  runFor(5.0f);
  EXPECT_EQ(figure->getCurrent(1)->getAnimationName(), "Blink");
  EXPECT_TRUE(figure->getCurrent(1)->getLoop());
}

TEST_F(SkeletonAnimationTest, ClearTracksStopsPlayButKeepsThePose) {
  SkeletonAnimation* figure = addFigure();
  // Held by a counted reference because clearTracks drops the track's own; a plain pointer could
  // dangle by the time the name is read below.
  RefPtr<TrackEntry> wave = figure->setAnimation(0, "Wave", false);
  figure->addAnimation(0, "Slide", false, 0);
  runFor(0.5f);
  figure->clearTracks();
  EXPECT_EQ(figure->getCurrent(0), nullptr);
  // Half a second more of Wave would have brought the arm to 90 degrees, so staying at 45 shows
  // that play has stopped.
  runFor(1.0f);
  EXPECT_NEAR(armRotation(figure), 45, 0.01);
  EXPECT_EQ(wave->getAnimationName(), "Wave") << "a kept entry outlives its track";

  figure->setAnimation(2, "Wave", false);
  figure->clearTrack(2);
  EXPECT_EQ(figure->getCurrent(2), nullptr);
}

TEST_F(SkeletonAnimationTest, TimeScalesSpeedPlayUp) {
  SkeletonAnimation* figure = addFigure();
  figure->setTimeScale(2);
  TrackEntry* wave = figure->setAnimation(0, "Wave", false);
  runFor(0.25f);
  EXPECT_NEAR(armRotation(figure), 45, 0.05);
  // The entry's scale multiplies the figure's: 2 * 0.5 = 1. The first 0.25 s counted double and
  // reached 45 degrees, and 0.5 s at normal speed adds the other 45.
  wave->setTimeScale(0.5f);
  runFor(0.5f);
  EXPECT_NEAR(armRotation(figure), 90, 0.05);
}

TEST_F(SkeletonAnimationTest, AHigherTrackPosesOverALowerOne) {
  SkeletonAnimation* figure = addFigure();
  figure->setAnimation(0, "Wave", false);
  figure->setAnimation(1, "Wave", false)->setTimeScale(0.5f);
  runFor(0.5f);
  // Track 0 alone would give 45 degrees. The half-speed entry on track 1 is applied after it and
  // wins with 22.5, with no blending of the two.
  EXPECT_NEAR(armRotation(figure), 22.5, 0.05);
}

TEST_F(SkeletonAnimationTest, ReplacingAnAnimationReturnsWhatItKeyedToTheSetUpPose) {
  SkeletonAnimation* figure = addFigure();
  figure->setAnimation(0, "Wave", false);
  runFor(0.5f);
  figure->setAnimation(0, "Slide", false);
  step();
  // Slide does not key the arm, so nothing but the reset on replacement can bring it back to 0.
  EXPECT_FLOAT_EQ(armRotation(figure), 0);
}

TEST_F(SkeletonAnimationTest, SetUpPoseCallsUndoAnimatedValues) {
  SkeletonAnimation* figure = addFigure();
  figure->setAnimation(0, "Wave", false);
  figure->setAnimation(1, "Blink", false);
  runFor(0.1f);
  figure->clearTracks();
  // Slots and bones are reset separately: the face returns to its set-up attachment here while the
  // arm keeps its turn until the next call.
  figure->setSlotsToSetupPose();
  EXPECT_EQ(faceShows(figure), "face_open");
  EXPECT_GT(armRotation(figure), 0);
  figure->setBonesToSetupPose();
  EXPECT_FLOAT_EQ(armRotation(figure), 0);
  // The world position is already right without a separate call to updateWorldTransform.
  EXPECT_FLOAT_EQ(figure->findBone("hand")->getWorldX(), 50);
}

TEST_F(SkeletonAnimationTest, ListsItsAnimationsWithTheirDurations) {
  SkeletonAnimation* figure = addFigure();
  std::map<std::string, float> durations;
  for (const SkeletalAnimation& animation : figure->getAnimations())
    durations[animation.name] = animation.duration;
  // Collected in a map, so the order in which the figure lists its animations does not matter.
  EXPECT_EQ(durations, (std::map<std::string, float>{{"Blink", 0.5f}, {"Slide", 2}, {"Wave", 1}}));
  EXPECT_FLOAT_EQ(figure->getAnimationDuration("Slide"), 2);
  // An unknown name gives 0, not an error.
  EXPECT_FLOAT_EQ(figure->getAnimationDuration("Nope"), 0);
}

TEST_F(SkeletonAnimationTest, UnknownAnimationsAndTracksAreRefusedWithALogLine) {
  SkeletonAnimation* figure = addFigure();
  testing::LogCapture log;
  EXPECT_EQ(figure->setAnimation(0, "Dance", true), nullptr);
  EXPECT_EQ(figure->addAnimation(0, "Dance", true, 0), nullptr);
  EXPECT_EQ(figure->setAnimation(-1, "Wave", true), nullptr);
  // A huge index must be refused like a negative one, and not answered by growing the list of
  // tracks to fit.
  EXPECT_EQ(figure->setAnimation(1 << 30, "Wave", true), nullptr);
  EXPECT_EQ(figure->getCurrent(1 << 30), nullptr);
  // One warning for each of the four refused calls; asking getCurrent for a track that does not
  // exist returns null without adding a fifth.
  EXPECT_EQ(log.count(log::Level::Warning, "Skeleton"), 4u);
}

TEST_F(SkeletonAnimationTest, DataIsSharedBetweenNodes) {
  RefPtr<SkeletonData> data = SkeletonData::createWithFiles(jsonPath(), atlasPath());
  ASSERT_TRUE(data);
  SkeletonAnimation* first = SkeletonAnimation::createWithData(data.get());
  SkeletonAnimation* second = SkeletonAnimation::createWithData(data.get());
  scene()->addChild(first);
  scene()->addChild(second);
  first->setAnimation(0, "Wave", false);
  runFor(0.5f);
  EXPECT_NEAR(armRotation(first), 45, 0.01);
  EXPECT_FLOAT_EQ(armRotation(second), 0) << "each node has its own pose";
  // Both nodes refer to the same loaded data, so posing must never write to it; only the pose
  // belongs to the node.
  EXPECT_EQ(first->getSkeletonData(), second->getSkeletonData());
}

}  // namespace
}  // namespace engine
