/*
 * Tests the rules that turn brushing into progress, from single strokes up to the finished level.
 * Strokes become stamp points, a probe box picks the dots it touches, and marked dots complete a
 * region. Completion is latched: taking it succeeds once, and a change of colour opens it again.
 * The region flags and a glitter then decide whether the level is ready.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "activities/hair_care/hair_day_state.h"
#include "activities/hair_care/hair_paint.h"

namespace hair_day {
namespace {

using engine::Rect;
using engine::Vec2;

TEST(EraseStampPoints, OneStampPerWholePointBackTowardsThePreviousPoint) {
  struct Case {
    Vec2 current, previous;
    std::vector<float> offsets;  // distances back from the current point
  };
  // Offsets start at the current point and stay short of the previous one. A distance of 3.7 gives
  // three stamps, at 0, 1 and 2, and a distance of 5 gives five.
  const Case cases[] = {
      {{100, 100}, {100, 100}, {}},
      {{100, 100}, {100.5f, 100}, {}},
      {{100, 100}, {101, 100}, {}},  // exactly 1 point: nothing
      {{100, 100}, {103.7f, 100}, {0, 1, 2}},
      {{50, 50}, {53, 54}, {0, 1, 2, 3, 4}},  // a diagonal of 5
      {{0, 0}, {0, -10}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
  };
  for (const Case& c : cases) {
    const std::vector<Vec2> points = eraseStampPoints(c.current, c.previous);
    ASSERT_EQ(points.size(), c.offsets.size()) << c.previous.x << "," << c.previous.y;
    // For the row whose points coincide this divides by zero, but no points come back there, so
    // the loop never uses the result.
    const Vec2 towards = (c.previous - c.current) / c.current.distance(c.previous);
    for (size_t k = 0; k < points.size(); ++k) {
      const Vec2 expected = c.current + towards * c.offsets[k];
      EXPECT_NEAR(points[k].x, expected.x, 1e-4f);
      EXPECT_NEAR(points[k].y, expected.y, 1e-4f);
    }
  }
}

TEST(DotsUnder, BoxesOverlappingTheProbeCountEdgesIncluded) {
  // The probe used below spans 0 to 45 across and 0 to 20 up. A box starting at x = 45 touches it
  // and one at 46 does not; the box at y = -11 ends at -1, one point short.
  const std::vector<Rect> dots = {
      {0, 0, 10, 10},    // overlaps
      {45, 0, 10, 10},   // left edge on the probe's right edge
      {0, 20, 10, 10},   // bottom edge on the probe's top edge
      {46, 0, 10, 10},   // one point clear to the right
      {0, -11, 10, 10},  // one point clear below
  };
  EXPECT_EQ(dotsUnder({0, 0, 45, 20}, dots), (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(dotsUnder({200, 200, 45, 20}, dots).empty());
}

// A region with every dot marked. isPainted is set by hand because applyColourRules treats painted
// and unpainted regions differently.
RegionState brushedAllOver() {
  RegionState region;
  for (int i = 0; i < kDotCount; ++i) markDot(region, i);
  region.isPainted = true;
  return region;
}

TEST(RegionCoverage, CompletesOnlyWithEveryDotAndOncePerColour) {
  RegionState region;
  for (int i = 0; i < kDotCount - 1; ++i) markDot(region, i);
  // These come while one dot is still missing, so counting either of them would complete the
  // region too early.
  markDot(region, kDotCount);  // out of range: ignored
  markDot(region, -1);
  EXPECT_FALSE(takeRegionCompletion(region)) << "one dot missing";
  markDot(region, kDotCount - 1);
  EXPECT_TRUE(takeRegionCompletion(region));
  EXPECT_FALSE(takeRegionCompletion(region)) << "latched";
}

TEST(RegionCoverage, ANewColourOnAPaintedRegionMeansBrushingEveryDotAgain) {
  RegionState region = brushedAllOver();
  ASSERT_TRUE(takeRegionCompletion(region));
  region.isColourChanged = true;
  // On a painted region the new colour uses up both flags, clears the dots and reopens the latch,
  // so the next completion has to be earned from the start.
  applyColourRules(region);
  EXPECT_FALSE(region.isColourChanged);
  EXPECT_FALSE(region.isPainted);
  EXPECT_FALSE(takeRegionCompletion(region)) << "the dots were cleared";
  for (int i = 0; i < kDotCount - 1; ++i) markDot(region, i);
  EXPECT_FALSE(takeRegionCompletion(region));
  markDot(region, kDotCount - 1);
  EXPECT_TRUE(takeRegionCompletion(region)) << "a second completion for the second colour";
}

TEST(RegionCoverage, ANewColourOnAnUnpaintedRegionKeepsItsDotsButReopensTheLatch) {
  RegionState region = brushedAllOver();
  ASSERT_TRUE(takeRegionCompletion(region));
  region.isPainted = false;  // no dot hit since the last colour
  // The test leaves isColourChanged alone: an unpainted region is enough to reopen the latch, and
  // as its dots are kept, the completion can be taken at once.
  applyColourRules(region);
  EXPECT_TRUE(allDotsDone(region));
  EXPECT_TRUE(takeRegionCompletion(region));
}

TEST(LevelCompletion, NeedsEveryRegionAndAGlitterAndFiresOnce) {
  struct Case {
    bool right, left, front, glitter, alreadyDone, ready;
  };
  // One row with everything in place, four with a single part missing, and one where all is there
  // but the level was already done.
  const Case cases[] = {
      {true, true, true, true, false, true},   {false, true, true, true, false, false},
      {true, false, true, true, false, false}, {true, true, false, true, false, false},
      {true, true, true, false, false, false}, {true, true, true, true, true, false},
  };
  for (const Case& c : cases) {
    HairDayState state;
    state.isRightDone = c.right;
    state.isLeftDone = c.left;
    state.isFrontDone = c.front;
    state.isGlitterDone = c.glitter;
    state.isLevelDone = c.alreadyDone;
    EXPECT_EQ(isLevelReady(state), c.ready)
        << c.right << c.left << c.front << c.glitter << c.alreadyDone;
  }
}

TEST(LevelCompletion, DoneFlagsFollowTheRegionNumbers) {
  HairDayState state;
  // doneFlag hands back a reference, so writing through it sets the named flag. Region 1 is the
  // right side and 3 the front; the untouched left flag shows that nothing else was written.
  state.doneFlag(1) = true;
  state.doneFlag(3) = true;
  EXPECT_TRUE(state.isRightDone);
  EXPECT_FALSE(state.isLeftDone);
  EXPECT_TRUE(state.isFrontDone);
}

}  // namespace
}  // namespace hair_day
