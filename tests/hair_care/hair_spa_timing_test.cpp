// Level 4's times, counts and targets, each probed on both sides of its edge:
// two frames before a delay ends and two after, one short of a count and at
// it, a move off the target and one on it.

#include <string>

#include "engine/scene/sprite.h"
#include "hair_spa_test_support.h"
#include "shell/well_done_popup.h"

namespace hair_spa_test {
namespace {

constexpr const char* kDryerLoop = "hair dryer 4.mp3";
constexpr const char* kShowerVoice = "HS_COOL SHOWER.mp3";
constexpr const char* kEndVoice = "aha hair is smooth and silky now.mp3";
// Every product's working point lies off the hair and off the conditioner
// layer here, and the shower and the blower still follow the finger along x.
constexpr Vec2 kOffTheHair{700, 780};

// A timed thing: `start` sets its clock going and has run `lead` frames since;
// `over` is asked when the level's `seconds` plus or minus two frames have
// passed, and looks before it spends a frame of its own (a pick's voice is
// said as the touch begins).
struct TimedEdge {
  const char* what;
  float seconds;
  void (*start)(class HairSpaTiming&);
  int lead;
  bool (*over)(class HairSpaTiming&);
};

void PrintTo(const TimedEdge& edge, std::ostream* os) {
  *os << edge.what;
}

class HairSpaTiming : public HairSpaTest,
                      public ::testing::WithParamInterface<std::tuple<TimedEdge, int>> {
 public:
  using HairSpaTest::alpha;
  using HairSpaTest::h;
  using HairSpaTest::move;
  using HairSpaTest::playThrough;
  using HairSpaTest::release;
  using HairSpaTest::rinseConditioner;
  using HairSpaTest::spa;
  using HairSpaTest::take;

  void perfumeToTheEnd() {
    playThrough(7);
    perfume(60);
  }
  bool pickSays(Product p, const char* voice) {
    h.clearRecords();
    take(p);
    release();
    return h.played(voice);
  }
  bool moveSounds(const char* loop) {
    h.clearRecords();
    move(kHairSpot);
    return h.played(loop);
  }
};

const TimedEdge kEdges[] = {
    {"a product's glide home", 0.2f,
     [](HairSpaTiming& t) {
       t.take(Product::Shower);
       t.move(kHairSpot);
       t.release();
     },
     1,
     [](HairSpaTiming& t) {
       return t.spa->product(Product::Shower)->getPosition() ==
              hair_spa::spec(Product::Shower).home;
     }},
    {"the bounce at a pick (0.1 s up and down, twice)", 0.4f,
     [](HairSpaTiming& t) {
       t.playThrough(1);
       t.take(Product::Shampoo);
     },
     1,
     [](HairSpaTiming& t) {
       return t.spa->product(Product::Shampoo)->getNumberOfRunningActions() == 0;
     }},
    {"the shower's voice gate", 1.33f,
     [](HairSpaTiming& t) {
       t.take(Product::Shower);
       t.release();
     },
     2, [](HairSpaTiming& t) { return t.pickSays(Product::Shower, kShowerVoice); }},
    {"the blower's loop gate", 3.65f,
     [](HairSpaTiming& t) {
       t.playThrough(5);
       t.take(Product::Blower);
       t.move(kHairSpot);
     },
     1, [](HairSpaTiming& t) { return t.moveSounds(kDryerLoop); }},
    {"the tool burst's stop after the conditioner's rinse", 2.0f,
     [](HairSpaTiming& t) {
       t.playThrough(4);
       t.rinseConditioner(246);
     },
     // The burst's own emitter may end sooner: the timed thing is its stop.
     1, [](HairSpaTiming& t) { return !t.spa->isScheduled("Particle_Stop"); }},
    {"the level's end after the perfume", 2.0f, [](HairSpaTiming& t) { t.perfumeToTheEnd(); }, 1,
     [](HairSpaTiming& t) { return t.h.played(kEndVoice); }},
    {"the well-done popup after the level's end", 2.0f,
     [](HairSpaTiming& t) {
       t.perfumeToTheEnd();
       ASSERT_TRUE(t.h.runUntil([&] { return t.h.played(kEndVoice); }, 2.5f));
     },
     0, [](HairSpaTiming&) { return WD_Obj4 != nullptr; }},
};

TEST_P(HairSpaTiming, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - edge.lead);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, HairSpaTiming,
                         ::testing::Combine(::testing::ValuesIn(kEdges), ::testing::Values(-1, 1)));

// A bubble is full once a stroke takes it above 241, and gone once a rinse
// takes it below 51.
TEST(HairSpaThresholds, ABubbleFillsAbove241AndGoesBelow51) {
  struct Fill {
    int before;
    int after;
    bool full;
  };
  for (const Fill c : {Fill{231, 241, false}, Fill{232, 255, true}}) {
    const hair_spa::BubbleFill fill = hair_spa::fillBubble(c.before, false);
    EXPECT_EQ(fill.opacity, c.after) << c.before;
    EXPECT_EQ(fill.filledNow, c.full) << c.before;
  }
  struct Rinse {
    int before;
    int after;
    int rinsable;
  };
  for (const Rinse c : {Rinse{56, 51, hair_spa::kRinsable}, Rinse{55, 0, hair_spa::kRinsed}}) {
    const hair_spa::BubbleRinse rinse =
        hair_spa::rinseBubble(c.before, hair_spa::kRinsable, true, 100);
    EXPECT_EQ(rinse.bubble, c.after) << c.before;
    EXPECT_EQ(rinse.rinsable, c.rinsable) << c.before;
    EXPECT_EQ(rinse.counted, c.after > 0) << c.before;
  }
}

// The enabled product's pulse grows for 0.3 s before it shrinks back: the
// shower's, running since set-up (the level's first frame is frame 1).
TEST_F(HairSpaTest, ThePulseTopsAfterAThirdOfASecond) {
  engine::Node* shower = spa->product(Product::Shower);
  float highest = shower->getScale();
  int highestAt = 1;
  for (int frame = 2; frame <= 36; ++frame) {
    h.step();
    if (shower->getScale() > highest) {
      highest = shower->getScale();
      highestAt = frame;
    }
  }
  EXPECT_NEAR(highestAt, 18, 1);
  EXPECT_NEAR(highest, 1.1f, 0.01f);
}

// The shampoo finishes on the 50th full bubble. Its return parks the hit
// sprite, so no later bubble of that move fills as well.
TEST_F(HairSpaTest, TheFiftiethFullBubbleFinishesTheShampoo) {
  playThrough(1);
  take(Product::Shampoo);
  int before = 0;
  for (Vec2 b : hair_spa::kBubbles) {
    for (int i = 0; i < 25 && inUse(Product::Shampoo); ++i) {
      before = st().filledBubbles;
      move(b - kShampooHitOffset);
      ASSERT_EQ(inUse(Product::Shampoo), st().filledBubbles < 50)
          << "at " << st().filledBubbles << " full bubbles";
    }
  }
  EXPECT_LT(before, 50);
  EXPECT_EQ(st().filledBubbles, 50);
  EXPECT_EQ(alpha(Product::Shower), hair_spa::kEnabled);
}

// The work of each step counts only with the product on its target; the
// blower alone counts wherever the finger is.
TEST_F(HairSpaTest, EachStepCountsOnlyOnItsTarget) {
  struct Case {
    int stepsBefore;
    Product product;
    Vec2 onTarget;
    int (*counter)(const Hair_Spa&);
    bool countsOffTarget;
  };
  const Case cases[] = {
      {0, Product::Shower, kHairSpot, [](const Hair_Spa& s) { return s.state().wetMoves; }, false},
      {3, Product::Conditioner, kConditionerSpot,
       [](const Hair_Spa& s) { return int(s.conditionerLayer()->getOpacity()); }, false},
      {4, Product::Shower, kConditionerRinseSpot,
       [](const Hair_Spa& s) { return 255 - s.conditionerLayer()->getOpacity(); }, false},
      {5, Product::Blower, kHairSpot, [](const Hair_Spa& s) { return s.state().dryerMoves; }, true},
      {6, Product::Steamer, kOverHairFromAbove,
       [](const Hair_Spa& s) { return s.state().steamMoves; }, false},
      {7, Product::Perfume, kOverHairFromAbove,
       [](const Hair_Spa& s) { return s.state().perfumeMoves; }, false},
  };
  int played = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stepsBefore + 1);
    for (; played < c.stepsBefore; ++played) {
      playStep(played + 1);
      release();
    }
    take(c.product);
    const int start = c.counter(*spa);
    moves(kOffTheHair, 3);
    EXPECT_EQ(c.counter(*spa), start + (c.countsOffTarget ? 3 : 0)) << "off the target";
    move(c.onTarget);
    EXPECT_EQ(c.counter(*spa), start + (c.countsOffTarget ? 4 : 1)) << "on it";
    release();
    h.runFor(0.3f);
  }
}

// The bubbles' loop sounds only while the shampoo's hit sprite is on the hair.
TEST_F(HairSpaTest, TheBubbleLoopFollowsTheShampooOnAndOffTheHair) {
  constexpr const char* kBubbles = "Bubbles (2).mp3";
  playThrough(1);
  take(Product::Shampoo);
  move(kHairSpot);
  move(kHairSpot);
  EXPECT_EQ(count(kBubbles), 1);
  EXPECT_EQ(sounding(kBubbles), 1);
  move(kOffTheHair);
  EXPECT_EQ(sounding(kBubbles), 0);
  move(kHairSpot);
  EXPECT_EQ(count(kBubbles), 2);
  EXPECT_EQ(sounding(kBubbles), 1);
}

// The hair sways on while the blower stays on it, one sway from its start:
// +1 degree over a second, then back 2 over the next.
TEST_F(HairSpaTest, TheHairSwaysWhileTheBlowerIsOnItAndStandsStillOffIt) {
  playThrough(5);
  take(Product::Blower);
  move(kOffTheHair);
  EXPECT_EQ(spa->hair()->getNumberOfRunningActions(), 0u);
  moves(kHairSpot, 120);
  EXPECT_NEAR(spa->hair()->getRotation(), -1, 0.1f);
  EXPECT_NEAR(spa->dirtLayer()->getRotation(), -1, 0.1f);
  move(kOffTheHair);
  EXPECT_EQ(spa->hair()->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(spa->hair()->getRotation(), 0);
}

// The blower follows the finger down to y 685, not onto it.
TEST_F(HairSpaTest, TheBlowerFollowsAlongYOnlyAbove685) {
  playThrough(5);
  take(Product::Blower);
  move({400, 600});
  engine::Node* blower = spa->product(Product::Blower);
  move({400, 685});
  EXPECT_FLOAT_EQ(blower->getPositionY(), 600);
  move({400, 684});
  EXPECT_FLOAT_EQ(blower->getPositionY(), 684);
}

// The steamer and the perfume ride 50 above the finger.
TEST_F(HairSpaTest, TheSteamerAndThePerfumeRideFiftyAboveTheFinger) {
  constexpr Vec2 kFinger{400, 300};
  playThrough(6);
  for (Product p : {Product::Steamer, Product::Perfume}) {
    SCOPED_TRACE(hair_spa::spec(p).file);
    take(p);
    h.moveTo(screen(kFinger));
    EXPECT_EQ(spa->product(p)->getPosition(), (Vec2{400, 350}));
    release();
    h.runFor(0.3f);
    if (p == Product::Steamer) {
      playStep(7);
      release();
    }
  }
}

TEST_F(HairSpaTest, FirstTimeVoicesAreSaidOnce) {
  playThrough(1);
  for (int pick = 0; pick < 2; ++pick) {
    take(Product::Shampoo);
    release();
    h.runFor(0.3f);
  }
  EXPECT_EQ(count("hey shampoo.mp3"), 1);
}

// Sixty bubbles, fifty drops, six shelves and one of each product.
TEST_F(HairSpaTest, TheSceneHoldsItsCountsOfEachPicture) {
  auto pictures = [](const Node* parent, const std::string& file) {
    int n = 0;
    for (const Node* child : parent->getChildren()) {
      const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
      if (sprite && sprite->getTexture() &&
          sprite->getTexture()->getPath().find(file) != std::string::npos)
        ++n;
    }
    return n;
  };
  EXPECT_EQ(pictures(spa->playLayer(), "spa_shampoo_bubbles.png"), 60);
  EXPECT_EQ(pictures(spa, "WaterDrops.png"), 50);
  EXPECT_EQ(pictures(spa, "spaproducts_panel.png"), 6);
  for (Product p : hair_spa::kProducts) {
    EXPECT_EQ(pictures(spa, hair_spa::spec(p).file), 1) << hair_spa::spec(p).file;
  }
}

}  // namespace
}  // namespace hair_spa_test
