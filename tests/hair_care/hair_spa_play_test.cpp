// The hair treatment played from its first touch to the end, as a player does.
#include "hair_spa_test_support.h"
#include "shell/well_done_popup.h"

namespace hair_spa_test {
namespace {

using hair_spa::kEnabled;
using hair_spa::kLocked;

TEST_F(HairSpaTest, SetUpOpensOnTheShowerAlone) {
  EXPECT_EQ(touch_level, 4);
  EXPECT_EQ(NextPrevCount, 0);
  EXPECT_EQ(hairSpaHint, h.find<HintAnimation>());
  EXPECT_FLOAT_EQ(spa->getScaleY(), 0.8f);
  // The loop checks that the shower is the one product enabled and pulsing; the others must still
  // show their own starting opacity.
  for (Product p : hair_spa::kProducts) {
    EXPECT_EQ(alpha(p), p == Product::Shower ? kEnabled : hair_spa::spec(p).startOpacity);
    EXPECT_EQ(pulsing(p), p == Product::Shower);
  }
  EXPECT_EQ(alphaOf(spa->dirtLayer()), 255);
  EXPECT_EQ(alphaOf(spa->conditionerLayer()), 0);
  EXPECT_EQ(st().dryerMoves, hair_spa::kDryerIdle);
  h.runFor(1);
  EXPECT_TRUE(h.played("need to visit the hair spa.mp3"));
}

TEST_F(HairSpaTest, EightStepsToTheEnd) {
  // 1: wet.
  wet(100);
  // The path is searched for the file name, so a folder in front of it does not matter.
  EXPECT_EQ(
      spa->hair()->getTexture()->getPath().find("character_hair_wet.png") != std::string::npos,
      true);
  // A step ends on its last counted move, with the finger still down, so the product must have
  // left the hand before release() is called.
  EXPECT_FALSE(inUse(Product::Shower));
  EXPECT_EQ(alpha(Product::Shower), kLocked);
  EXPECT_EQ(alpha(Product::Shampoo), kEnabled);
  EXPECT_TRUE(h.played("Shower 2.mp3"));
  release();
  // The trip home is animated, so the position is compared only after this wait.
  h.runFor(0.2f);
  EXPECT_EQ(spa->product(Product::Shower)->getPosition(), hair_spa::spec(Product::Shower).home);

  // 2: shampoo.
  fillBubbles();
  EXPECT_FALSE(inUse(Product::Shampoo));
  // Bubbles that share a place fill on the same move, so the count can step past 50; hence at
  // least, not exactly.
  EXPECT_GE(st().filledBubbles, 50);
  EXPECT_EQ(alpha(Product::Shampoo), kLocked);
  EXPECT_EQ(alpha(Product::Shower), kEnabled);
  EXPECT_TRUE(h.played("hey shampoo.mp3"));
  EXPECT_TRUE(h.played("Bubbles (2).mp3"));
  release();

  // 3: rinse the shampoo.
  rinseBubbles();
  EXPECT_FALSE(inUse(Product::Shower));
  // Rinsing lowers only bubbles above 5, so anything below 6 counts as rinsed away and an exact 0
  // is not required.
  for (int i = 0; i < hair_spa::kBubbleCount; ++i) EXPECT_LT(alphaOf(spa->bubble(i)), 6) << i;
  // Each lowered bubble takes 1 off the dirt. From 255, 251 lowerings leave 4, the highest value
  // that counts as cleared; by now the layer must also be fully transparent and moved to its
  // parking place.
  EXPECT_EQ(alphaOf(spa->dirtLayer()), 0);
  EXPECT_EQ(spa->dirtLayer()->getPosition(), hair_spa::kParked);
  EXPECT_EQ(alpha(Product::Conditioner), kEnabled);
  EXPECT_TRUE(pulsing(Product::Conditioner));
  EXPECT_TRUE(st().conditionerAllowed);
  EXPECT_TRUE(h.played("Wow.mp3"));
  release();

  // 4: condition.
  condition(251);
  EXPECT_EQ(alphaOf(spa->conditionerLayer()), 255);
  // Unlike the other products, the conditioner ends at its own opacity instead of kLocked.
  EXPECT_EQ(alpha(Product::Conditioner), hair_spa::kConditionerDone);
  EXPECT_EQ(alpha(Product::Shower), kEnabled);
  release();

  // 5: rinse the conditioner.
  rinseConditioner(246);
  EXPECT_EQ(alphaOf(spa->conditionerLayer()), 0);
  EXPECT_EQ(alpha(Product::Blower), kEnabled);
  // The dryer count was at its idle value from set-up; finishing this rinse puts it at 0, ready
  // for the drying moves.
  EXPECT_EQ(st().dryerMoves, 0);
  EXPECT_TRUE(h.played("Marvelous.mp3"));
  release();

  // 6: dry.
  dry(200);
  EXPECT_EQ(alpha(Product::Steamer), kEnabled);
  for (int i = 0; i < hair_spa::kDropCount; ++i) EXPECT_FALSE(spa->drop(i)->isVisible()) << i;
  release();

  // 7: steam.
  steam(60);
  EXPECT_EQ(alpha(Product::Perfume), kEnabled);
  release();
  // A release before the step is finished keeps the steam count, but after the finished step it
  // must read 0.
  EXPECT_EQ(st().steamMoves, 0);

  // 8: perfume.
  perfume(60);
  EXPECT_TRUE(h.played("Awesome.mp3"));
  release();
  h.runFor(2);
  EXPECT_TRUE(h.played("Finish Particle.mp3"));
  EXPECT_TRUE(h.played("aha hair is smooth and silky now.mp3"));
  // This test never clears the sound records, so the count covers bursts from the whole play, not
  // just the ending; the bound is therefore a minimum.
  EXPECT_GE(count("PARTICLE 1.mp3"), 8);
  // Checked here and again two seconds later, the pair brackets the popup's arrival: not yet at 2
  // s after the last release, present at 4 s.
  EXPECT_EQ(WD_Obj4, nullptr);
  EXPECT_FALSE(popup_open);

  h.runFor(2);
  ASSERT_NE(WD_Obj4, nullptr);
  EXPECT_EQ(WD_Obj4->getParent(), spa);
  EXPECT_EQ(WD_Obj4->getLocalZOrder(), 1000);
  EXPECT_TRUE(popup_open);
  h.runFor(1);
  EXPECT_TRUE(h.played("Now Princess' hair looks much better.mp3"));
  // Touches now stay with the popup.
  take(Product::Shower);
  EXPECT_FALSE(inUse(Product::Shower));
  release();

  // Replay: the level from its start.
  h.tapNode(WD_Obj4->replayButton());
  h.runFor(2);
  // Replay builds the level anew, so the pointer must be looked up again before the checks below
  // read the new level.
  spa = h.find<Hair_Spa>();
  ASSERT_NE(spa, nullptr);
  EXPECT_FALSE(popup_open);
  EXPECT_EQ(st().filledBubbles, 0);
  EXPECT_EQ(alpha(Product::Shower), kEnabled);
  EXPECT_EQ(alphaOf(spa->dirtLayer()), 255);
}

}  // namespace
}  // namespace hair_spa_test
