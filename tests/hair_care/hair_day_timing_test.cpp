// Level 1's times and counts, each probed on both sides of its edge: a
// frame or two before a lock or delay ends and as long after, one short of a
// count and at it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/hair_care/hair_paint.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "hair_day_test_support.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"

namespace hair_day::testing {
namespace {

using engine::AudioCall;

// A timed thing: `start` sets its clock going (its last frame is the clock's
// first), then `over` is asked `seconds` (the level's number) plus or minus
// two frames later. `probeFrames` are the frames `over` spends before it
// looks (a tap's press).
struct TimedEdge {
  const char* what;
  float seconds;
  void (*start)(class HairDayTiming&);
  bool (*over)(class HairDayTiming&);
  int probeFrames;
};

// Test listings name a case by what it times, not by its bytes.
void PrintTo(const TimedEdge& edge, std::ostream* os) {
  *os << edge.what;
}

class HairDayTiming : public HairDayTest,
                      public ::testing::WithParamInterface<std::tuple<TimedEdge, int>> {
 public:
  // The cases below drive the level from outside the fixture.
  using HairDayTest::fingerOnDot;
  using HairDayTest::h;
  using HairDayTest::moveAt;
  using HairDayTest::praiseVoicesPlayed;
  using HairDayTest::pressAt;
  using HairDayTest::switchPanel;
  using HairDayTest::view;

  bool tapSounds(engine::MenuItemSprite* button) {
    h.clearRecords();
    h.tapNode(button);
    return h.played("Other button.mp3");
  }
  bool stopped(const std::string& file) const {
    unsigned id = 0;
    for (const AudioCall& call : h.audio().callsOf(AudioCall::Kind::PlayEffect))
      if (call.file == file) id = call.id;
    for (const AudioCall& call : h.audio().callsOf(AudioCall::Kind::StopEffect))
      if (id && call.id == id) return true;
    return false;
  }
  // Every region coloured and the glitter panel shown: one glitter tap from
  // the level's end.
  void allButTheGlitter() {
    pressAt(kFirstBrushAt);
    sweepDots(1);
    h.release();
    for (int panel : {2, 4}) {
      h.runFor(0.7f);
      switchPanel(panel);
      colourRegion(panel == 2 ? 2 : 3);
    }
    h.runFor(0.7f);
    switchPanel(3);
  }
};

const TimedEdge kEdges[] = {
    {"panel lock", 1.0f, [](HairDayTiming& t) { t.h.tapNode(t.view->panelButton(2)); },
     [](HairDayTiming& t) { return t.tapSounds(t.view->panelButton(4)); }, 1},
    {"colour lock", 0.6f, [](HairDayTiming& t) { t.h.tapNode(t.view->colourButton(1, 3)); },
     [](HairDayTiming& t) { return t.tapSounds(t.view->colourButton(1, 4)); }, 1},
    {"glitter lock", 0.5f,
     [](HairDayTiming& t) {
       t.switchPanel(3);
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) { return t.tapSounds(t.view->glitterButton(2)); }, 1},
    {"touch lock after a brush's return", 0.6f,
     [](HairDayTiming& t) {
       t.pressAt(kFirstBrushAt);
       t.h.release();
     },
     [](HairDayTiming& t) {
       t.pressAt(t.view->getBrushHome());
       const bool held = t.view->state().isBrushInHand;
       t.h.release();
       return held;
     },
     0},
    {"brush home after its release", 0.3f,
     [](HairDayTiming& t) {
       t.pressAt(kFirstBrushAt);
       t.moveAt(kFirstBrushAt + Vec2{0, 40});
       t.h.release();
     },
     [](HairDayTiming& t) { return t.view->brush(1)->getPosition() == t.view->getBrushHome(); }, 0},
    {"hand after a brush's return", 0.3f,
     [](HairDayTiming& t) {
       t.pressAt(kFirstBrushAt);
       t.h.release();
     },
     [](HairDayTiming& t) { return t.view->getHandHint()->getOpacity() == 255; }, 0},
    {"hand after a switch to a region", 0.68f,
     [](HairDayTiming& t) { t.h.tapNode(t.view->panelButton(2)); },
     [](HairDayTiming& t) { return t.view->getHandHint()->getOpacity() == 255; }, 0},
    {"brush home after a switch to a region (0.28 s wait, 0.4 s move)", 0.68f,
     [](HairDayTiming& t) { t.h.tapNode(t.view->panelButton(2)); },
     [](HairDayTiming& t) { return t.view->brush(2)->getPosition() == t.view->getBrushHome(); }, 0},
    {"spread sound's gap", 0.5f,
     [](HairDayTiming& t) {
       t.pressAt(kFirstBrushAt);
       t.moveAt(HairDayTiming::fingerOnDot(1, 0));
     },
     [](HairDayTiming& t) {
       t.h.clearRecords();
       t.moveAt(HairDayTiming::fingerOnDot(1, 1));
       return t.h.played(kSpreadSound);
     },
     0},
    {"ring hides after the first move off the dots", 1.0f,
     [](HairDayTiming& t) {
       t.pressAt(kFirstBrushAt);
       t.moveAt(kFirstBrushAt + Vec2{0, 40});
     },
     [](HairDayTiming& t) { return t.view->getRoundHint()->getOpacity() == 0; }, 0},
    {"glitter sound after its burst", 0.1f,
     [](HairDayTiming& t) {
       t.switchPanel(3);
       t.h.clearRecords();
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) { return t.h.played(kGlitterSound); }, 0},
    {"glitter sound's end", 1.1f,
     [](HairDayTiming& t) {
       t.switchPanel(3);
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) { return t.stopped(kGlitterSound); }, 0},
    {"praise cooldown", 4.0f,
     [](HairDayTiming& t) {
       t.switchPanel(3);
       t.h.clearRecords();
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) {
       t.h.tapNode(t.view->glitterButton(2));
       return t.praiseVoicesPlayed() == 2;
     },
     1},
    {"finish voice after the level's end", 1.0f,
     [](HairDayTiming& t) {
       t.allButTheGlitter();
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) { return t.h.played(kFinishVoice); }, 0},
    {"finish voice's end", 4.0f,
     [](HairDayTiming& t) {
       t.allButTheGlitter();
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming& t) { return t.stopped(kFinishVoice); }, 0},
    {"well-done popup after the level's end", 2.0f,
     [](HairDayTiming& t) {
       t.allButTheGlitter();
       t.h.tapNode(t.view->glitterButton(1));
     },
     [](HairDayTiming&) { return WD_Obj1 != nullptr; }, 0},
    {"level screen after the home button (0.4 s press, 0.1 s fade)", 0.5f,
     [](HairDayTiming& t) { t.h.tapNode(t.view->homeButton()); },
     [](HairDayTiming& t) { return t.h.sceneHolds<Level_screen>(); }, 0},
};

TEST_P(HairDayTiming, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  const int frames = static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - 1 - edge.probeFrames;
  h.step(frames);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, HairDayTiming,
                         ::testing::Combine(::testing::ValuesIn(kEdges), ::testing::Values(-1, 1)));

// Set-up's own clocks, read off frame by frame from the level's first frame:
// the opening voice after 1 s, a blink at once and every 4 s after, the
// hand's bob 0.3 s up and 0.3 s down.
TEST_F(HairDayTest, OpeningVoiceBlinksAndTheHandsBobKeepTheirTimes) {
  engine::Sprite* shutLids = view->characterPart(8);
  std::vector<int> blinks;
  int voiceAt = -1;
  int handHighestAt = 0;
  float handHighest = view->getHandHint()->getPositionY();
  bool shut = shutLids->getOpacity() == 255;
  for (int frame = 1; frame <= 60 * 9; ++frame) {
    h.step();
    if (voiceAt < 0 && h.played(kOpeningVoice)) voiceAt = frame;
    if (frame <= 36 && view->getHandHint()->getPositionY() > handHighest) {
      handHighest = view->getHandHint()->getPositionY();
      handHighestAt = frame;
    }
    const bool nowShut = shutLids->getOpacity() == 255;
    if (nowShut && !shut) blinks.push_back(frame);
    shut = nowShut;
  }
  EXPECT_NEAR(voiceAt, 60, 1);
  EXPECT_NEAR(handHighestAt, 18, 1) << "the bob's top after 0.3 s";
  ASSERT_EQ(blinks.size(), 3u) << "at set-up, after 4 s and after 8 s";
  EXPECT_LE(blinks[0], 2);
  EXPECT_NEAR(blinks[1] - blinks[0], 240, 1);
  EXPECT_NEAR(blinks[2] - blinks[1], 240, 1);
}

// The level's counts: three regions, five colours each, five glitters, and a
// region done at its 64th dot, not its 63rd.
TEST_F(HairDayTest, CountsOfRegionsColoursGlittersAndDots) {
  size_t menus = 0;
  for (engine::Node* child : view->getChildren())
    if (dynamic_cast<engine::Menu*>(child)) ++menus;
  EXPECT_EQ(menus, 5u) << "the panel menu, three colour menus and the glitter menu";
  for (int region = 1; region <= 3; ++region)
    EXPECT_EQ(view->colourMenu(region)->getChildrenCount(), 5u) << "region " << region;
  EXPECT_EQ(view->glitterMenu()->getChildrenCount(), 5u);

  pressAt(kFirstBrushAt);
  sweepDots(1, 0, 63);
  EXPECT_FALSE(view->state().isRightDone) << "one dot short";
  sweepDots(1, 63, 64);
  EXPECT_TRUE(view->state().isRightDone) << "at the count";
}

// Menu callbacks refuse a sender whose number is out of their range, and
// take the first and the last in it.
TEST_F(HairDayTest, ButtonsOutOfRangeAreRefused) {
  const HairDayState& state = view->state();
  struct Sender {
    const char* what;
    int tag;
    void (*call)(HairDayView&, engine::Ref*);
    bool taken;
  };
  // Plain functions rather than member pointers: GCC 12's undefined-behaviour
  // check on a member-pointer call through a fixture member reads a wrong
  // address and stops the sanitizer build.
  const auto panel = [](HairDayView& v, engine::Ref* r) { v.PanelMenuAction(r); };
  const auto colour = [](HairDayView& v, engine::Ref* r) { v.ColorPanelRightMenuAction(r); };
  const auto glitter = [](HairDayView& v, engine::Ref* r) { v.GlitterPanelMenuAction(r); };
  const Sender senders[] = {
      {"panel 0", 10, panel, false},      {"panel 5", 15, panel, false},
      {"colour 0", 100, colour, false},   {"colour 6", 106, colour, false},
      {"colour 5", 105, colour, true},    {"colour 1", 101, colour, true},
      {"glitter 0", 100, glitter, false}, {"glitter 6", 106, glitter, false},
      {"glitter 5", 105, glitter, true},  {"glitter 1", 101, glitter, true},
      {"panel 4", 14, panel, true},       {"panel 1", 11, panel, true},
  };
  for (const Sender& s : senders) {
    SCOPED_TRACE(s.what);
    engine::Node* sender = engine::Node::create();
    sender->setTag(s.tag);
    h.clearRecords();
    s.call(*view, sender);
    EXPECT_EQ(h.played("Other button.mp3"), s.taken);
    if (s.taken) h.runFor(1.05f);  // past the lock it started
  }
  EXPECT_EQ(state.region(1).selectedColour, 1);
  EXPECT_EQ(state.selectedGlitter, 1);
  EXPECT_EQ(state.selectedPanel, 1);
  const Vec2 ring = view->getRoundHint()->getPosition();
  const Vec2 firstDot = view->completionDot(0)->getPosition();
  view->setCompeletionDot(0);
  view->setCompeletionDot(4);
  EXPECT_EQ(view->getRoundHint()->getPosition(), ring) << "regions are 1 to 3";
  EXPECT_EQ(view->completionDot(0)->getPosition(), firstDot);
}

// A switch to the glitter panel with no brush held leaves the locks as they were.
TEST_F(HairDayTest, TheGlitterPanelLocksNothing) {
  h.tapNode(view->panelButton(3));
  EXPECT_FALSE(view->state().isReturning);
  EXPECT_FALSE(view->state().isTouch);
}

// While the well-done popup is up, the scene claims every touch and does nothing.
TEST_F(HairDayTest, TouchesWhileThePopupIsUpPickNothingUp) {
  popup_open = true;
  pressAt(kFirstBrushAt);
  EXPECT_FALSE(view->state().isBrushInHand);
  h.release();
  popup_open = false;
  pressAt(kFirstBrushAt);
  EXPECT_TRUE(view->state().isBrushInHand);
  h.release();
}

// The paint helpers take no cover, no points or a stamp with no picture.
TEST_F(HairDayTest, PaintHelpersRefuseWhatTheyCannotDrawWith) {
  engine::Sprite* blank = engine::Sprite::create();
  stampInto(nullptr, *blank, {{1, 1}});
  stampInto(view->regionTexture(1), *blank, {});
  stampInto(view->regionTexture(1), *blank, {{1, 1}});
  flattenCover(nullptr, nullptr);
  EXPECT_EQ(coverPixel(1, {1, 1}).a, coverPixel(1, {2, 2}).a) << "the cover is as it was";
}

}  // namespace
}  // namespace hair_day::testing
