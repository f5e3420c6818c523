/*
 * Renders a progress timer over the whole frame and samples the centre of each quarter to see
 * which part of the sprite is drawn for a given type, percentage, midpoint and direction. A second
 * test covers the limits of the percentage, the size taken from the sprite, and a timer that has
 * no sprite.
 */
#include <gtest/gtest.h>

#include "engine/scene/progress_timer.h"
#include "render_test_support.h"

namespace engine::testing {
namespace {

class ProgressTimerTest : public RenderTest {};

TEST_F(ProgressTimerTest, ShowsThePartThePercentageSays) {
  using Type = ProgressTimer::Type;
  struct Case {
    const char* name;
    Type type;
    float percentage;
    Vec2 midpoint;
    Vec2 rate;
    bool reverse;
    // Quarter centres: top left, top right, bottom left, bottom right.
    bool tl, tr, bl, br;
  };
  // A bar at 50 with midpoint x 0 and rate {1, 0} is cut along x only and keeps its left half, so
  // both left quarters are lit. A radial timer sweeps clockwise from the top: 25 lights the top
  // right quarter, and the same amount reversed lights the top left.
  const Case cases[] = {
      {"bar from the left", Type::Bar, 50, {0, 0}, {1, 0}, false, true, false, true, false},
      {"bar from the right", Type::Bar, 50, {1, 0}, {1, 0}, false, false, true, false, true},
      {"bar from the bottom", Type::Bar, 50, {0, 0}, {0, 1}, false, false, false, true, true},
      {"bar full", Type::Bar, 100, {0, 0}, {1, 0}, false, true, true, true, true},
      {"bar empty", Type::Bar, 0, {0, 0}, {1, 0}, false, false, false, false, false},
      {"radial quarter", Type::Radial, 25, {0.5f, 0.5f}, {}, false, false, true, false, false},
      {"radial half", Type::Radial, 50, {0.5f, 0.5f}, {}, false, false, true, false, true},
      {"radial three quarters", Type::Radial, 75, {0.5f, 0.5f}, {}, false, false, true, true, true},
      {"radial reversed", Type::Radial, 25, {0.5f, 0.5f}, {}, true, true, false, false, false},
      {"radial full", Type::Radial, 100, {0.5f, 0.5f}, {}, false, true, true, true, true},
  };
  const Color4B on{255, 255, 255, 255}, off{0, 0, 0, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a new scene the previous case's timer would still be drawn, and the quarters
    // expected to be dark could be lit by it.
    freshScene();
    ProgressTimer* timer =
        ProgressTimer::create(Sprite::createWithTexture(solidTexture(on, kSize, kSize)));
    timer->setType(c.type);
    timer->setMidpoint(c.midpoint);
    timer->setBarChangeRate(c.rate);
    timer->setReverseDirection(c.reverse);
    timer->setPercentage(c.percentage);
    timer->setPosition(kSize / 2.0f, kSize / 2.0f);
    scene()->addChild(timer);
    renderFrame();
    // Pixel rows count upwards from the bottom, so y 48 is in the top half.
    EXPECT_TRUE(near(pixel(16, 48), c.tl ? on : off)) << "top left";
    EXPECT_TRUE(near(pixel(48, 48), c.tr ? on : off)) << "top right";
    EXPECT_TRUE(near(pixel(16, 16), c.bl ? on : off)) << "bottom left";
    EXPECT_TRUE(near(pixel(48, 16), c.br ? on : off)) << "bottom right";
  }
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndSizeFollowsTheSprite) {
  ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture({}, 20, 10)));
  EXPECT_EQ(timer->getContentSize(), Size(20, 10));
  timer->setPercentage(150);
  EXPECT_EQ(timer->getPercentage(), 100);
  timer->setPercentage(-5);
  EXPECT_EQ(timer->getPercentage(), 0);
  // A null sprite still gives a usable timer, one that accepts a percentage and adds no draw call.
  ProgressTimer* empty = ProgressTimer::create(nullptr);
  ASSERT_TRUE(empty);
  empty->setPercentage(50);
  scene()->addChild(empty);
  renderFrame();
  EXPECT_EQ(drawCalls(), 0u);
}

}  // namespace
}  // namespace engine::testing
