// The face spa's counts as the level has them: its parts, pimples, hairs,
// drops, coverage dots, masks and pages, each one short of its number and at it.
#include <string>

#include <vector>

#include "engine/director/director.h"
#include "engine/input/event_dispatcher.h"
#include "game_state/globals.h"
#include "shell/level_screen.h"
#include "spa_test_support.h"
#include "toolkit/hint_animation.h"

namespace spa_test {
namespace {

using namespace spa;

// Sprites of the scene whose picture's name holds `part`.
int spritesShowing(const play::Harness& h, const std::string& part) {
  return static_cast<int>(h.findAll([&](const engine::Node* node) {
                             auto* sprite = dynamic_cast<const engine::Sprite*>(node);
                             return sprite && sprite->getTexture() &&
                                    sprite->getTexture()->getPath().find(part) != std::string::npos;
                           }).size());
}

TEST_F(SpaTest, TheSceneHoldsTheLevelsCounts) {
  struct Count {
    const char* what;
    const char* picture;
    int count;
  };
  const Count counts[] = {
      {"heroine parts and the eyelid copy", "SV_Char", 11},
      {"pimples", "SV_Pimple.png", 11},
      {"pimple dots", "SV_PimpleDot.png", 11},
      {"left eyebrow hairs", "SV_LetftEyebrow", 4},
      {"right eyebrow hairs", "SV_RightEyebrow", 4},
      {"water drops", "SV_drop.png", 10},
      {"coverage dots, pimple hit boxes and the stamp", "White_Dot.png", 40 + 11 + 1},
      {"masks and their test copies", "SV_Mask", 3 + 3},
  };
  for (const Count& c : counts) EXPECT_EQ(spritesShowing(h, c.picture), c.count) << c.what;
  int pages = 0;
  for (engine::Node* child : spa->page(1)->getParent()->getChildren())
    if (dynamic_cast<engine::Layer*>(child) && child->getLocalZOrder() == 28) ++pages;
  EXPECT_EQ(pages, 7) << "the tool pages";
  size_t icons = 0;
  for (int n = 1; n <= 7; ++n) icons += spa->page(n)->getChildren().size();
  EXPECT_EQ(icons, 26u) << "the icons, stand-ins for 18 to 26 included";
  EXPECT_EQ(NextPrevCount, 0) << "the level screen's page for level 2";
  EXPECT_EQ(spa->maskTexture()->getTag(), 1) << "the snapshot is stale at set-up";
}

// Set-up's clocks, read off frame by frame: the opening voice at 1 s, the
// first icons grown 0.2 s after their 1 s wait, input back 1.67 s after the
// voice, and the eyes open 2 s and shut 0.3 s, round after round.
TEST_F(SpaTest, SetUpKeepsItsTimes) {
  auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  int voiceAt = -1, grownAt = -1, inputAt = -1;
  std::vector<int> shuts, opens;
  bool shut = spa->heroinePart(kShutEyes)->getOpacity() == 255;
  for (int frame = 1; frame <= 60 * 8; ++frame) {
    h.step();
    if (voiceAt < 0 && h.played(kOpeningVoice)) voiceAt = frame;
    if (grownAt < 0 && spa->icon(1)->getScale() == 1) grownAt = frame;
    if (inputAt < 0 && dispatcher->isEnabled()) inputAt = frame;
    const bool nowShut = spa->heroinePart(kShutEyes)->getOpacity() == 255;
    if (nowShut != shut) (nowShut ? shuts : opens).push_back(frame);
    shut = nowShut;
  }
  EXPECT_NEAR(voiceAt, 60, 1);
  EXPECT_NEAR(grownAt, 72, 1);
  EXPECT_NEAR(inputAt, 60 + 100, 1);
  ASSERT_GE(shuts.size(), 2u);
  ASSERT_GE(opens.size(), 2u);
  EXPECT_NEAR(shuts[1] - shuts[0], 138, 1) << "a round of 2.3 s";
  const int firstOpenAfterShut = opens[0] > shuts[0] ? opens[0] : opens[1];
  EXPECT_NEAR(firstOpenAfterShut - shuts[0], 18, 1) << "shut for 0.3 s";
}

// The drops drip from set-up on: the first falls 30 points in 1 s, fades out
// in 0.1 s and is back home at once, to fade in again in 0.1 s.
TEST_F(SpaTest, TheDropsDripOnTheirClock) {
  engine::Sprite* drop = spa->drop(0);
  const float home = kDropPoints[0].y;
  int lowestAt = -1, homeAt = -1;
  for (int frame = 1; frame <= 90 && homeAt < 0; ++frame) {
    h.step();
    if (lowestAt < 0 && drop->getPositionY() <= home - 30) lowestAt = frame;
    if (lowestAt > 0 && homeAt < 0 && drop->getPositionY() == home) homeAt = frame;
  }
  EXPECT_NEAR(lowestAt, 60, 1);
  EXPECT_NEAR(homeAt, 66, 1);
}

// A timed thing started by `start`, probed two frames before and after the
// level's number of seconds.
struct SpaEdge {
  const char* what;
  float seconds;
  void (*start)(class SpaTimedEdge&);
  bool (*over)(class SpaTimedEdge&);
};
class SpaTimedEdge : public SpaTest,
                     public ::testing::WithParamInterface<std::tuple<SpaEdge, int>> {
 public:
  using SpaTest::dropsWithTag;
  using SpaTest::goToPage;
  using SpaTest::h;
  using SpaTest::layCucumbers;
  using SpaTest::move;
  using SpaTest::pressIcon;
  using SpaTest::release;
  using SpaTest::spa;
  using SpaTest::st;
  using SpaTest::tap;
};

// Both cucumbers laid, then one shower move over them washes them off.
void washLaidCucumbers(SpaTimedEdge& t) {
  t.goToPage(4);
  t.layCucumbers();
  t.pressIcon(kCucumberShower);
  t.move(Vec2{375, 600} - kShowerProbeOffset);
}

// The drops shown by a shower in the upper right as the first drop is 0.05 s
// into its fall: the showing hold at full opacity ends 1 s later, inside its
// drip's fade-out.
void showDropsEarlyInAFall(SpaTimedEdge& t) {
  t.pressIcon(kFirstShower);
  t.move({300, 300});
  const Vec2 grip = t.spa->tool(kFirstShower)->getPosition() - t.st().touchPoint;
  const engine::Sprite* drop = t.spa->drop(0);
  const float home = kDropPoints[0].y;
  // Past the rest of this round (home, falling, home again) to the frame the
  // next fall starts.
  for (int frame = 0; frame < 90 && drop->getPositionY() == home; ++frame) t.h.step();
  for (int frame = 0; frame < 90 && drop->getPositionY() < home; ++frame) t.h.step();
  for (int frame = 0; frame < 90 && drop->getPositionY() == home; ++frame) t.h.step();
  t.h.step(2);
  t.move(Vec2{600, 900} - grip);
  ASSERT_EQ(t.dropsWithTag(kDropShowing), kDropCount);
  ASSERT_EQ(drop->getOpacity(), 255);
}

const SpaEdge kSpaEdges[] = {
    {"a tool glides home 0.5 s after its release", 0.5f,
     [](SpaTimedEdge& t) {
       t.pressIcon(kFirstBrush);
       t.move({300, 300});
       t.release();
     },
     [](SpaTimedEdge& t) { return t.spa->tool(kFirstBrush)->getNumberOfRunningActions() == 0; }},
    {"the fourth towel unlocks 0.8 s after the cucumber shower is let go high", 0.8f,
     [](SpaTimedEdge& t) {
       t.goToPage(4);
       t.h.runFor(1);
       t.pressIcon(kCucumberShower);
       t.move({300, 450});
       t.release();
     },
     [](SpaTimedEdge& t) { return t.spa->icon(kFourthTowel)->getOpacity() == kUsable; }},
    {"the cucumbers' burst sounds 0.1 s after the wash", 0.1f,
     [](SpaTimedEdge& t) {
       t.goToPage(4);
       t.layCucumbers();
       t.pressIcon(kCucumberShower);
       t.h.clearRecords();
       t.move(Vec2{375, 600} - kShowerProbeOffset);
     },
     [](SpaTimedEdge& t) { return t.h.played("PARTICLE 1.mp3"); }},
    {"a cucumber lies on its eye 0.2 s after it is laid", 0.2f,
     [](SpaTimedEdge& t) {
       t.goToPage(4);
       t.pressIcon(kFirstCucumber);
       t.move(kCucumberOnLeftEye);
     },
     [](SpaTimedEdge& t) { return t.spa->tool(kFirstCucumber)->getPosition() == kLeftEye.rest; }},
    {"the washed cucumbers' icons come back 0.5 s after the wash", 0.5f, &washLaidCucumbers,
     [](SpaTimedEdge& t) { return t.spa->icon(kFirstCucumber)->getScale() == 1; }},
    {"the washed cucumbers fall for 0.5 s", 0.5f, &washLaidCucumbers,
     [](SpaTimedEdge& t) { return t.spa->tool(kFirstCucumber)->getNumberOfRunningActions() == 0; }},
    {"a plucked hair jumps for 0.5 s and falls for 1 s", 1.5f,
     [](SpaTimedEdge& t) {
       t.goToPage(5);
       t.pressIcon(kTweezers);
       t.move(kHairPoints[0] + Vec2(48, -40));
     },
     [](SpaTimedEdge& t) { return t.spa->hair(1)->getNumberOfRunningActions() == 0; }},
    {"the level button leaves after 0.5 s and a 0.1 s fade", 0.6f,
     [](SpaTimedEdge& t) { t.tap(t.spa->levelButton()->getPosition()); },
     [](SpaTimedEdge& t) { return t.h.sceneHolds<Level_screen>(); }},
    {"the pink mask sound waits 1.1 s before the next dot sounds", 1.1f,
     [](SpaTimedEdge& t) {
       t.pressIcon(kFirstBrush);
       t.move(kCoverageDots[0] + Vec2(45, -155));
       t.h.clearRecords();
     },
     [](SpaTimedEdge& t) {
       t.move(kCoverageDots[1] + Vec2(45, -155));
       return t.h.played(kPinkMaskSound);
     }},
    {"the towel's rub sounds again 1 s after it last did", 1.0f,
     [](SpaTimedEdge& t) {
       t.pressIcon(kFirstShower);
       t.move({600, 720});
       t.release();
       t.h.runFor(0.6f);
       t.pressIcon(kFirstTowel);
       t.move(t.spa->mask(2)->getPosition() - Vec2(0, 50));
       t.h.clearRecords();
     },
     [](SpaTimedEdge& t) {
       t.move(t.spa->mask(2)->getPosition() - Vec2(1, 50));
       return t.h.played("towel RUB.mp3");
     }},
    {"the cucumber wash's hold ends 1 s after the wash, the finger still down", 1.0f,
     [](SpaTimedEdge& t) {
       t.goToPage(4);
       t.layCucumbers();
       t.pressIcon(kCucumberShower);
       t.move(kShowerOverCucumbers);
     },
     [](SpaTimedEdge& t) { return t.spa->levelButton()->isVisible(); }},
    {"the tweezers' three pictures take 0.1 s each", 0.3f,
     [](SpaTimedEdge& t) {
       t.goToPage(5);
       t.pressIcon(kTweezers);
       t.move(kHairPoints[0] + Vec2(48, -40));
     },
     [](SpaTimedEdge& t) { return t.spa->tool(kTweezers)->getNumberOfRunningActions() == 0; }},
    {"the eye-mask rings show 0.1 s after a cucumber is picked, and a 0.01 s fade", 0.11f,
     [](SpaTimedEdge& t) {
       t.goToPage(4);
       t.pressIcon(kFirstCucumber);
     },
     [](SpaTimedEdge&) { return hint_eyemask[0]->roundMarker->getOpacity() == 255; }},
    {"an arrow takes taps again after its 0.2 s pulse there and back", 0.4f,
     [](SpaTimedEdge& t) { t.tap(kNextArrow); },
     [](SpaTimedEdge& t) {
       t.tap(kNextArrow);
       return t.st().page == 3;
     }},
    {"the drops shown are held at full opacity against their drip for 1 s", 1.0f,
     &showDropsEarlyInAFall, [](SpaTimedEdge& t) { return t.spa->drop(0)->getOpacity() < 255; }},
};

TEST_P(SpaTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  unlock();
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - 1);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, SpaTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kSpaEdges),
                                            ::testing::Values(-1, 1)));

// The shower washes the cucumbers off only with its probe above y 500 and
// strictly between x 350 and 400: the edges themselves are outside.
struct ZoneProbe {
  Vec2 at;
  bool washes;
};
class SpaCucumberZone : public SpaTest, public ::testing::WithParamInterface<ZoneProbe> {};

TEST_P(SpaCucumberZone, TheShowerWashesOnlyStrictlyInside) {
  const ZoneProbe& p = GetParam();
  unlock();
  goToPage(4);
  layCucumbers();
  pressIcon(kCucumberShower);
  move(p.at - kShowerProbeOffset);
  if (!p.washes) {
    ASSERT_EQ(spa->showerProbe()->getPosition(), p.at) << "the probe lands on the edge itself";
  }
  EXPECT_EQ(st().cucumberWashDone, p.washes ? 1 : 0);
  release();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SpaCucumberZone,
    ::testing::Values(ZoneProbe{{375, 500}, false}, ZoneProbe{{375, 501}, true},
                      ZoneProbe{{350, 600}, false}, ZoneProbe{{351, 600}, true},
                      ZoneProbe{{400, 600}, false}, ZoneProbe{{399, 600}, true}));

// While the well-done popup is up, a touch on a tool picks nothing.
TEST_F(SpaTest, TouchesWhileThePopupIsUpPickNothing) {
  unlock();
  popup_open = true;
  pressIcon(kFirstShower);
  EXPECT_EQ(st().currentTool, 0);
  release();
  popup_open = false;
  pressIcon(kFirstShower);
  EXPECT_EQ(st().currentTool, kFirstShower);
  release();
}

// A tool's icon may be picked while it still scales in on a new page; only a
// shower's icon waits for its actions to end.
TEST_F(SpaTest, AnIconIsPickedWhileItScalesIn) {
  unlock();
  tap(kNextArrow);
  for (int frame = 0; frame < 60 && spa->icon(kSecondBrush)->getScale() < 0.5f; ++frame) h.step();
  ASSERT_GT(spa->icon(kSecondBrush)->getNumberOfRunningActions(), 0u) << "still scaling in";
  pressIcon(kSecondBrush);
  EXPECT_EQ(st().currentTool, kSecondBrush);
  release();
}

// A shower moved to the upper right (its tool at y 850 or higher and x above
// 500) shows the drops at once; one let go above y 400 shows them too.
struct ShowerEdge {
  const char* what;
  Vec2 at;     // where the tool is moved, or the touch let go
  bool moved;  // the tool's place, else the touch's at the release
  bool shows;
};
class SpaShowerEdges : public SpaTest, public ::testing::WithParamInterface<ShowerEdge> {};

TEST_P(SpaShowerEdges, TheDropsShowOnlyPastTheEdge) {
  const ShowerEdge& e = GetParam();
  SCOPED_TRACE(e.what);
  unlock();
  pressIcon(kFirstShower);
  move({300, 300});
  if (e.moved) {
    const Vec2 grip = spa->tool(kFirstShower)->getPosition() - st().touchPoint;
    move(e.at - grip);
    ASSERT_EQ(spa->tool(kFirstShower)->getPosition(), e.at) << "the tool stands on the edge";
    EXPECT_EQ(dropsWithTag(kDropShowing) > 0, e.shows);
    return;
  }
  move(e.at);
  ASSERT_EQ(st().touchPoint, e.at) << "the touch is on the edge";
  release();
  EXPECT_EQ(dropsWithTag(kDropShowing) > 0, e.shows);
}

// Over a painted mask the shower's upper-right corner shows no drops: the
// shower is washing.
TEST_F(SpaTest, OverAPaintedMaskTheUpperRightShowsNoDrops) {
  unlock();
  paintMask(kFirstBrush);
  h.runFor(0.6f);
  pressIcon(kFirstShower);
  move({300, 300});
  const Vec2 grip = spa->tool(kFirstShower)->getPosition() - st().touchPoint;
  move(Vec2{501, 850} - grip);
  EXPECT_EQ(dropsWithTag(kDropShowing), 0);
  release();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SpaShowerEdges,
    ::testing::Values(ShowerEdge{"at y 850, right of x 500", {501, 850}, true, true},
                      ShowerEdge{"at x 500 itself", {500, 900}, true, false},
                      ShowerEdge{"let go at y 400 itself", {300, 400}, false, false},
                      ShowerEdge{"let go above y 400", {300, 410}, false, true},
                      ShowerEdge{"let go at y 401", {300, 401}, false, true}));

}  // namespace
}  // namespace spa_test
