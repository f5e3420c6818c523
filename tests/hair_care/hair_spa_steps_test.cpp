// The hair treatment's step rules, each played through the scene.
#include "engine/input/event_dispatcher.h"
#include "hair_spa_test_support.h"
#include "shell/level_screen.h"

namespace hair_spa_test {
namespace {

using hair_spa::kEnabled;
using hair_spa::kLocked;

constexpr const char* kDryerLoop = "hair dryer 4.mp3";

// The steps that finish on a count of moves: the move before does not finish
// them, the counted one does, and a release between the two keeps the count.
struct CountedStep {
  int step;
  Product product;
  int moves;
  Product next;  // enabled when it finishes (the product itself at the last step)
  int dimmed;
};

class HairSpaCountedStep : public HairSpaTest, public ::testing::WithParamInterface<CountedStep> {
 protected:
  void work(const CountedStep& s, int count) {
    switch (s.step) {
      case 1:
        return wet(count);
      case 4:
        return condition(count);
      case 5:
        return rinseConditioner(count);
      case 6:
        return dry(count);
      case 7:
        return steam(count);
      case 8:
        return perfume(count);
    }
  }
  void expectFinished(const CountedStep& s) {
    EXPECT_FALSE(inUse(s.product));
    EXPECT_EQ(alpha(s.product), s.dimmed);
    if (s.next != s.product) {
      EXPECT_EQ(alpha(s.next), kEnabled);
      EXPECT_TRUE(pulsing(s.next));
    }
  }
};

TEST_P(HairSpaCountedStep, FinishesOnTheCountedMoveAndNotBefore) {
  const CountedStep s = GetParam();
  playThrough(s.step - 1);
  const int startNext = alpha(s.next);
  work(s, s.moves - 1);
  EXPECT_TRUE(inUse(s.product));
  if (s.next != s.product) {
    EXPECT_EQ(alpha(s.next), startNext);
  }
  move(s.step == 1 || s.step == 6 ? kHairSpot
       : s.step == 4              ? kConditionerSpot
       : s.step == 5              ? kConditionerRinseSpot
                                  : kOverHairFromAbove);
  expectFinished(s);
}

TEST_P(HairSpaCountedStep, AnEarlyReleaseKeepsTheCountAndTheProductUsable) {
  const CountedStep s = GetParam();
  playThrough(s.step - 1);
  work(s, s.moves - 1);
  release();
  h.runFor(0.2f);
  EXPECT_EQ(spa->product(s.product)->getPosition(), hair_spa::spec(s.product).home);
  EXPECT_EQ(alpha(s.product), kEnabled);
  EXPECT_FALSE(pulsing(s.product));
  work(s, 1);
  expectFinished(s);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, HairSpaCountedStep,
    ::testing::Values(CountedStep{1, Product::Shower, 100, Product::Shampoo, kLocked},
                      CountedStep{4, Product::Conditioner, 251, Product::Shower,
                                  hair_spa::kConditionerDone},
                      CountedStep{5, Product::Shower, 246, Product::Blower, kLocked},
                      CountedStep{6, Product::Blower, 200, Product::Steamer, kLocked},
                      CountedStep{7, Product::Steamer, 60, Product::Perfume, kLocked},
                      CountedStep{8, Product::Perfume, 60, Product::Perfume, kLocked}));

TEST_F(HairSpaTest, TheShowerFollowsOnlyRightOfTheShelvesAndBelowTheTop) {
  take(Product::Shower);
  engine::Node* shower = spa->product(Product::Shower);
  const Vec2 home = shower->getPosition();
  struct Case {
    Vec2 touch;
    Vec2 shower;
  };
  const Case cases[] = {
      {{120, 900}, home},
      {{300, 900}, {300, home.y}},
      {{150, 400}, {300, 400}},
      {{400, 500}, {400, 500}},
  };
  for (const Case& c : cases) {
    h.moveTo(screen(c.touch));
    EXPECT_EQ(shower->getPosition(), c.shower) << c.touch.x << "," << c.touch.y;
  }
}

TEST_F(HairSpaTest, BubblesSharingAPlaceRiseTogether) {
  playThrough(1);
  take(Product::Shampoo);
  for (int i = 0; i < 5; ++i) move(hair_spa::kBubbles[40] - kShampooHitOffset);
  EXPECT_EQ(alphaOf(spa->bubble(40)), 50);
  EXPECT_EQ(alphaOf(spa->bubble(41)), 50);
  EXPECT_EQ(alphaOf(spa->bubble(43)), alphaOf(spa->bubble(44)));
}

TEST_F(HairSpaTest, ALockedProductTakesNoTap) {
  for (Product p : {Product::Shampoo, Product::Conditioner, Product::Steamer, Product::Blower,
                    Product::Perfume}) {
    take(p);
    EXPECT_FALSE(inUse(p));
    move(kHairSpot);
    EXPECT_EQ(spa->product(p)->getPosition(), hair_spa::spec(p).created);
    release();
  }
  EXPECT_EQ(count("Tap Button.mp3"), 0);
}

TEST_F(HairSpaTest, TouchesAreSwallowedWhileThePopupShows) {
  popup_open = true;
  wet(10);
  EXPECT_FALSE(inUse(Product::Shower));
  EXPECT_EQ(st().wetMoves, 0);
}

// Each move reaches the step once, also after the level-menu button switched
// the layer's own touch handling off: the scene's listener carries play on.
TEST_F(HairSpaTest, EveryMoveCountsExactlyOnce) {
  wet(37);
  EXPECT_EQ(st().wetMoves, 37);
  release();
  h.tapNode(spa->levelMenuButton());
  EXPECT_FALSE(spa->isTouchEnabled());
  h.runFor(0.2f);
  wet(13);
  EXPECT_EQ(st().wetMoves, 50);
}

TEST_F(HairSpaTest, TheLevelMenuButtonCutsTheSoundsOnce) {
  Node* menu = spa->levelMenuButton()->getParent();
  const Vec2 menuHome = menu->getPosition();
  wet(3);
  // Moves with a product in the finger take the button away; the release brings it back.
  EXPECT_GT(menu->getPositionX(), 10000);
  release();
  EXPECT_EQ(menu->getPosition(), menuHome);

  h.runFor(0.2f);
  take(Product::Shower);
  EXPECT_EQ(sounding("Shower 2.mp3"), 1);
  h.tapNode(spa->levelMenuButton(), 1);  // a second finger, the shower still held
  EXPECT_EQ(sounding("Shower 2.mp3"), 0);
  EXPECT_EQ(count("Tap.mp3"), 1);
  moves(kHairSpot, 5);
  EXPECT_EQ(st().wetMoves, 8);
  EXPECT_EQ(sounding("Shower 2.mp3"), 0);
  release();
  h.tapNode(spa->levelMenuButton(), 1);
  EXPECT_EQ(count("Tap.mp3"), 1);
}

// A loop joins the others every 3.65 s of drying; the blower's return stops
// them all, whether the finger lets go or the hair is dry.
TEST_F(HairSpaTest, TheBlowerAddsALoopEveryGateAndItsReturnStopsThemAll) {
  playThrough(5);
  for (bool untilDry : {false, true}) {
    SCOPED_TRACE(untilDry ? "dry" : "let go");
    h.clearRecords();
    take(Product::Blower);
    moves(kHairSpot, 5);
    h.runFor(4);  // the finger rests past the gate
    moves(kHairSpot, 5);
    EXPECT_EQ(count(kDryerLoop), 2);
    EXPECT_EQ(sounding(kDryerLoop), 2);
    for (int i = 0; untilDry && i < 200 && inUse(Product::Blower); ++i) move(kHairSpot);
    if (!untilDry) release();
    EXPECT_FALSE(inUse(Product::Blower));
    EXPECT_EQ(sounding(kDryerLoop), 0);
    release();
    h.runFor(0.3f);
  }
}

// The gates that hold a sound back, probed just before their end and just after.
TEST_F(HairSpaTest, EachSoundGateEndsOnTime) {
  struct Gate {
    const char* what;
    float seconds;
    int stepsBefore;
    Product product;
    bool byMoves;  // the probe is a move with the product held, else a new pick
    const char* sound;
  };
  const Gate gates[] = {
      {"the shower's voice", 1.33f, 0, Product::Shower, false, "HS_COOL SHOWER.mp3"},
      {"the blower's loop", 3.65f, 5, Product::Blower, true, kDryerLoop},
  };
  constexpr float kMargin = 0.1f;
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.what);
    playThrough(g.stepsBefore);
    h.clearRecords();
    take(g.product);
    if (g.byMoves) {
      move(kHairSpot);
    } else {
      release();
    }
    ASSERT_EQ(count(g.sound), 1);
    auto probe = [&] {
      if (g.byMoves) return move(kHairSpot);
      take(g.product);
      release();
    };
    h.runFor(g.seconds - kMargin);
    probe();
    EXPECT_EQ(count(g.sound), 1) << "just before the end";
    h.runFor(kMargin);
    probe();
    EXPECT_EQ(count(g.sound), 2) << "just after the end";
    if (g.byMoves) release();
  }
}

TEST_F(HairSpaTest, TheDirtIsGoneForGoodOnceRinsed) {
  playThrough(3);
  EXPECT_EQ(alphaOf(spa->dirtLayer()), 0);
  // Later rinsing over the basin lowers nothing below zero.
  playThrough(0);
  condition(251);
  release();
  rinseConditioner(246);
  EXPECT_EQ(alphaOf(spa->dirtLayer()), 0);
  EXPECT_EQ(spa->dirtLayer()->getPosition(), hair_spa::kParked);
}

TEST_F(HairSpaTest, TakingTheConditionerStopsTheDrops) {
  playThrough(3);
  int shown = 0;
  h.runFor(4.5f);
  for (int i = 0; i < hair_spa::kDropCount; ++i) shown += spa->drop(i)->isVisible() ? 1 : 0;
  EXPECT_GT(shown, 0);
  take(Product::Conditioner);
  for (int i = 0; i < hair_spa::kDropCount; ++i) {
    EXPECT_FALSE(spa->drop(i)->isVisible()) << i;
    EXPECT_EQ(spa->drop(i)->getNumberOfRunningActions(), 0u) << i;
  }
}

TEST_F(HairSpaTest, TheHomeButtonCutsEverythingAndLeaves) {
  wet(10);
  release();
  h.clearRecords();
  // The top of the button: its lower part lies under the level-menu button.
  press({hair_spa::kHomeButtonX, spa->homeButton()->getBoundingBox().maxY() - 5});
  EXPECT_TRUE(h.played("Other button.mp3"));
  EXPECT_EQ(h.audio().callsOf(engine::AudioCall::Kind::StopAllEffects).size(), 1u);
  EXPECT_FALSE(engine::Director::getInstance()->getEventDispatcher()->isEnabled());
  release();
  h.runFor(0.6f);
  EXPECT_TRUE(h.sceneHolds<Level_screen>());
  EXPECT_FALSE(h.sceneHolds<Hair_Spa>());
}

TEST_F(HairSpaTest, TheHomeButtonStillLeavesDuringTheEndButNoPopupFollows) {
  playThrough(8);
  h.runFor(3);  // the end has begun; the popup is a second away
  press({hair_spa::kHomeButtonX, spa->homeButton()->getBoundingBox().maxY() - 5});
  release();
  h.runFor(1.5f);
  EXPECT_TRUE(h.sceneHolds<Level_screen>());
  EXPECT_EQ(WD_Obj4, nullptr);
  EXPECT_FALSE(popup_open);
}

}  // namespace
}  // namespace hair_spa_test
