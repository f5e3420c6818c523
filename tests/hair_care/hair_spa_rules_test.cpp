// The hair treatment's small rules, away from the scene.
#include <gtest/gtest.h>

#include "activities/hair_care/hair_spa_state.h"

namespace hair_spa {
namespace {

// Feeds each result back in as the next input and returns the number of the stroke that reports
// the bubble as newly filled. The cap of 100 ends the loop if that never happens, and -1 then
// fails the comparison.
int strokesToFill(int opacity) {
  int strokes = 0;
  bool counted = false;
  while (strokes < 100) {
    const BubbleFill fill = fillBubble(opacity, counted);
    ++strokes;
    opacity = fill.opacity;
    counted = fill.counted;
    if (fill.filledNow) return strokes;
  }
  return -1;
}

TEST(HairSpaBubbleFill, AnEmptyBubbleFillsOnItsTwentyFifthStroke) {
  // Each stroke adds 10, so 24 strokes reach 240; the 25th goes straight to 255 and counts the
  // bubble.
  EXPECT_EQ(strokesToFill(0), 25);
  const BubbleFill last = fillBubble(240, false);
  EXPECT_EQ(last.opacity, 255);
  EXPECT_TRUE(last.counted);
  const BubbleFill almost = fillBubble(230, false);
  EXPECT_EQ(almost.opacity, 240);
  EXPECT_FALSE(almost.filledNow);
}

TEST(HairSpaBubbleFill, AFullOrCountedBubbleNeverCountsAgain) {
  struct Case {
    int opacity;
    bool counted;
  };
  // Either condition alone is enough to stop a stroke: full but uncounted, or counted but only at
  // 100. In both the opacity stays as it was.
  for (const Case c : {Case{255, false}, Case{255, true}, Case{100, true}}) {
    const BubbleFill fill = fillBubble(c.opacity, c.counted);
    EXPECT_EQ(fill.opacity, c.opacity) << c.opacity;
    EXPECT_FALSE(fill.filledNow) << c.opacity;
  }
}

TEST(HairSpaBubbleRinse, AFullBubbleGoesAfterFortyOneStrokes) {
  int bubble = 255;
  int rinsable = kRinsable;
  bool counted = true;
  int dirt = 255;
  int strokes = 0;
  while (bubble > 0 && strokes < 100) {
    const BubbleRinse r = rinseBubble(bubble, rinsable, counted, dirt);
    // Every stroke up to the last must lower the bubble; one that did nothing would stop the test
    // here instead of running on to the cap.
    ASSERT_TRUE(r.lowered);
    bubble = r.bubble;
    rinsable = r.rinsable;
    counted = r.counted;
    dirt = r.dirt;
    ++strokes;
  }
  EXPECT_EQ(strokes, 41);
  // The stroke that empties the bubble also marks it rinsed and takes back its counted flag, so
  // the extra stroke below changes nothing.
  EXPECT_EQ(rinsable, kRinsed);
  EXPECT_FALSE(counted);
  // The dirt loses 1 per stroke whatever the bubble loses, so one full bubble leaves it at 214.
  EXPECT_EQ(dirt, 255 - 41);
  EXPECT_FALSE(rinseBubble(bubble, rinsable, counted, dirt).lowered);
}

TEST(HairSpaBubbleRinse, TheDirtStopsAtZeroHoweverManyBubblesFollow) {
  int dirt = 2;
  // Only the dirt carries over between calls, as if five different bubbles were hit: 2, 1, 0, then
  // 0 for the rest.
  for (int i = 0; i < 5; ++i) dirt = rinseBubble(200, kRinsable, true, dirt).dirt;
  EXPECT_EQ(dirt, 0);
  EXPECT_TRUE(dirtCleared(dirt));
  EXPECT_TRUE(dirtCleared(4));
  EXPECT_FALSE(dirtCleared(5));
}

TEST(HairSpaBubbleRinse, OnlyARinsableBubbleAboveFiveIsLowered) {
  struct Case {
    int bubble;
    int rinsable;
    bool lowered;
  };
  // 6 is the lowest opacity still lowered and 5 the first refused. A bubble already rinsed is
  // refused even at 200, and a refused stroke leaves the dirt at 100.
  for (const Case c : {Case{6, kRinsable, true}, Case{5, kRinsable, false},
                       Case{200, kRinsed, false}, Case{0, kRinsable, false}}) {
    const BubbleRinse r = rinseBubble(c.bubble, c.rinsable, true, 100);
    EXPECT_EQ(r.lowered, c.lowered) << c.bubble << " " << c.rinsable;
    EXPECT_EQ(r.dirt, c.lowered ? 99 : 100) << c.bubble;
  }
}

TEST(HairSpaShowerPlacement, EachAxisFollowsOnlyInsideItsBand) {
  // The spray sits at (-45, +60) from the shower and the hit point at (-40, -250). Every expected
  // row keeps these offsets, so a pinned axis holds all three at their starting value.
  const ShowerPlacement start{{700, 200}, {655, 260}, {660, -50}};
  struct Case {
    engine::Vec2 touch;
    engine::Vec2 shower;
    engine::Vec2 spray;
    engine::Vec2 hit;
  };
  // The limits are exclusive: x follows from 171 but not at 170, y up to 789 but not at 790. Each
  // axis is judged alone, so (170, 300) keeps x at 700 while y moves to 300.
  const Case cases[] = {
      {{400, 300}, {400, 300}, {355, 360}, {360, 50}},
      {{170, 300}, {700, 300}, {655, 360}, {660, 50}},   // x pinned
      {{400, 790}, {400, 200}, {355, 260}, {360, -50}},  // y pinned
      {{100, 900}, {700, 200}, {655, 260}, {660, -50}},  // both pinned
      {{171, 789}, {171, 789}, {126, 849}, {131, 539}},
  };
  for (const Case& c : cases) {
    const ShowerPlacement p = placeShower(c.touch, start, 1, 1);
    EXPECT_EQ(p.shower, c.shower) << c.touch.x << "," << c.touch.y;
    EXPECT_EQ(p.spray, c.spray) << c.touch.x << "," << c.touch.y;
    EXPECT_EQ(p.hit, c.hit) << c.touch.x << "," << c.touch.y;
  }
}

}  // namespace
}  // namespace hair_spa
