// The neck tattoo's own numbers, written out rather than read from the
// level's tables: its clocks, each probed two frames before and after it
// ends. Most of them are the tattoo procedure's, which the back shares.
#include <string>
#include <tuple>

#include "shell/level_screen.h"
#include "tattoo_test_support.h"
#include "toolkit/particle_setup.h"
#include "toolkit/sound_helpers.h"
#include "toolkit/text_format.h"

namespace tattoo_test {
namespace {

// A timed thing started by `start`, probed two frames before and after the
// level's number of seconds. Every start leaves its clock two frames on, as a
// tap does (its press frame and its release frame).
struct NeckEdge {
  const char* what;
  float seconds;
  void (*start)(class NeckTattooTimedEdge&);
  bool (*over)(class NeckTattooTimedEdge&);
};

void PrintTo(const NeckEdge& edge, std::ostream* out) {
  *out << edge.what;
}

class NeckTattooTimedEdge : public ::testing::TestWithParam<std::tuple<NeckEdge, int>>,
                            public TattooPlay {
 public:
  NeckTattooTimedEdge() : TattooPlay(kNeck, {1, false}) {}
  using TattooPlay::c;
  using TattooPlay::cleanWithCotton;
  using TattooPlay::h;
  using TattooPlay::icon;
  using TattooPlay::move;
  using TattooPlay::n;
  using TattooPlay::openPicker;
  using TattooPlay::picker;
  using TattooPlay::press;
  using TattooPlay::readyForDesign;
  using TattooPlay::release;
  using TattooPlay::rubSpot;
  using TattooPlay::stickStrip;
  using TattooPlay::tap;
  using TattooPlay::toolHome;

  // The cotton picked and carried once onto its target, the finger still down.
  void firstRub() {
    press(toolHome(kCotton));
    move(rubSpot());
    h.step();
  }
  // A design of the picker chosen by the thumbnail's tap; its hand-over pending.
  void tapDesign() {
    readyForDesign();
    openPicker();
    tap(kButterflyButton);
    tap(kThumbnails[1]);
  }
  void designInPlace() {
    tapDesign();
    h.runFor(0.9f);
  }
  engine::Node* zoomButton(int tag) const { return n().zoomPanel->getChildByTag(tag); }
};

const NeckEdge kNeckEdges[] = {
    {"the intro voice comes 1 s after set-up", 1, [](NeckTattooTimedEdge& t) { t.h.step(); },
     [](NeckTattooTimedEdge& t) { return t.h.played(t.c().introVoice); }},
    {"the zoom panel is parked 0.3 s after set-up", 0.3f,
     [](NeckTattooTimedEdge& t) { t.h.step(); },
     [](NeckTattooTimedEdge& t) { return t.n().zoomPanel->getPosition() == Vec2(367, 200000); }},
    {"the first hint's hand, 0.5 s in, takes 2 s to its end and hides", 2.5f,
     [](NeckTattooTimedEdge& t) { t.h.step(); },
     [](NeckTattooTimedEdge& t) { return !(*t.c().hintGlobal)->handSprite->isVisible(); }},
    {"a tool pick keeps the next one off for 1.2 s", 1.2f,
     [](NeckTattooTimedEdge& t) { t.tap(t.toolHome(kCotton)); },
     [](NeckTattooTimedEdge& t) {
       t.h.clearRecords();
       t.press(t.toolHome(kCotton));
       return t.h.played("Use the cotton.mp3");
     }},
    {"the cotton glides home in 0.2 s and hides", 0.2f,
     [](NeckTattooTimedEdge& t) {
       t.press(t.toolHome(kCotton));
       t.move(t.rubSpot() + Vec2(0, 300));
       t.release();
       t.h.step();
     },
     [](NeckTattooTimedEdge& t) { return !t.n().toolInHand[kCotton]->isVisible(); }},
    {"the rub sound plays again only after 1 s", 1, [](NeckTattooTimedEdge& t) { t.firstRub(); },
     [](NeckTattooTimedEdge& t) {
       t.h.clearRecords();
       t.move(t.rubSpot());
       return t.h.played("cotton rub.mp3");
     }},
    {"the cotton step's burst comes 0.2 s after its last rub", 0.2f,
     [](NeckTattooTimedEdge& t) {
       t.press(t.toolHome(kCotton));
       for (int i = 0; i < 6; ++i) t.move(t.rubSpot());
       t.h.clearRecords();
       t.move(t.rubSpot());
       t.h.step();
     },
     [](NeckTattooTimedEdge& t) { return t.h.played(ParticleSetup::kToolSound); }},
    {"the ring marker shows 0.3 s after the strip is picked", 0.3f,
     [](NeckTattooTimedEdge& t) {
       t.cleanWithCotton();
       t.press(t.toolHome(kStrip));
       t.h.step();
     },
     [](NeckTattooTimedEdge& t) { return (*t.c().hintGlobal)->roundMarker->getOpacity() == 255; }},
    {"the peel takes three frames of 0.15 s", 0.45f,
     [](NeckTattooTimedEdge& t) {
       t.cleanWithCotton();
       t.stickStrip();
       t.press(t.c().stuckStrip);
       t.move(t.c().stuckStrip + Vec2(10, 10));
       t.h.step();
     },
     [](NeckTattooTimedEdge& t) { return t.icon(kDesign) == tattoo::kUsable; }},
    {"the picker hands the design over 0.5 s after the thumbnail's tap", 0.5f,
     [](NeckTattooTimedEdge& t) { t.tapDesign(); },
     [](NeckTattooTimedEdge& t) { return shows(t.n().tattooSprite, "category_used_1.png"); }},
    {"the zoom panel is in place 0.3 s after the hand-over", 0.8f,
     [](NeckTattooTimedEdge& t) { t.tapDesign(); },
     [](NeckTattooTimedEdge& t) {
       return t.n().zoomPanel->getPosition() == tattoo::spotOf(t.c().zoomShown);
     }},
    {"the picker's back key works 1 s after it opens", 1,
     [](NeckTattooTimedEdge& t) {
       t.readyForDesign();
       t.tap(t.toolHome(kDesign));
     },
     [](NeckTattooTimedEdge& t) {
       t.h.back();
       t.h.step();
       return t.picker() == nullptr;
     }},
    {"a close without a choice blocks touches for 2.5 s", 2.5f,
     [](NeckTattooTimedEdge& t) {
       t.readyForDesign();
       t.openPicker();
       t.tap(kClose);
     },
     [](NeckTattooTimedEdge& t) {
       t.tap(t.toolHome(kDesign));
       return t.picker() != nullptr;
     }},
    {"a held grow button reaches 1.5 in 1 s", 1,
     [](NeckTattooTimedEdge& t) {
       t.designInPlace();
       t.h.press(play::Harness::worldPointOf(t.zoomButton(4)));
       t.h.step();
     },
     [](NeckTattooTimedEdge& t) { return t.n().tattooSprite->getScale() == 1.5f; }},
    {"the celebration comes 1 s after the first colour", 1,
     [](NeckTattooTimedEdge& t) {
       t.designInPlace();
       t.tap(tattoo::kColourSpots[0]);
     },
     [](NeckTattooTimedEdge& t) { return t.h.played("PARTICLE.mp3"); }},
    {"the well-done popup comes 2 s after Done", 2,
     [](NeckTattooTimedEdge& t) { t.tap(tattoo::spotOf(t.c().doneButton)); },
     [](NeckTattooTimedEdge& t) { return *t.c().popupGlobal != nullptr; }},
    {"the level button starts its fade 0.5 s after its tap", 0.5f,
     [](NeckTattooTimedEdge& t) { t.tap(tattoo::spotOf(t.c().levelButton)); },
     [](NeckTattooTimedEdge& t) { return !t.h.sceneHolds<TattooScene>(); }},
    {"the fade to level selection takes 0.1 s", 0.6f,
     [](NeckTattooTimedEdge& t) { t.tap(tattoo::spotOf(t.c().levelButton)); },
     [](NeckTattooTimedEdge& t) { return t.h.sceneHolds<Level_screen>(); }},
};

TEST_P(NeckTattooTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - 2);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, NeckTattooTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kNeckEdges),
                                            ::testing::Values(-1, 1)));

// The neck level's counts, lines and refusals.
class NeckTattoo : public ::testing::Test, protected TattooPlay {
 protected:
  NeckTattoo() : TattooPlay(kNeck, {1, false}) {}
  size_t spritesShowing(const std::string& file) const {
    return h
        .findAll([&file](const Node* node) {
          const auto* sprite = dynamic_cast<const Sprite*>(node);
          return sprite && shows(sprite, file);
        })
        .size();
  }
};

TEST_F(NeckTattoo, ThePanelHoldsThreeToolsAndNineColours) {
  for (int t = 1; t <= 4; ++t)
    EXPECT_EQ(spritesShowing(getFormatedString("Back_tatoo_tool_%d.png", t)), t <= 3 ? 1u : 0u)
        << "tool " << t;
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(spritesShowing(getFormatedString("color_thumb_%d.png", k)), k <= 9 ? 1u : 0u)
        << "colour " << k;
}

TEST_F(NeckTattoo, EachToolSaysItsLineWhenPicked) {
  h.clearRecords();
  tap(toolHome(kCotton));
  EXPECT_TRUE(h.played("Use the cotton.mp3"));
  h.runFor(tattoo::kBusySeconds);
  cleanWithCotton();
  h.clearRecords();
  tap(toolHome(kStrip));
  EXPECT_TRUE(h.played("apply the waxing strip.mp3"));
  h.runFor(tattoo::kBusySeconds);
  stickStrip();
  peelStrip();
  h.clearRecords();
  openPicker();
  EXPECT_TRUE(h.played("Choose your tattoo.mp3"));
}

// The colour-done button's busy timer of 0.5 s ends before the button can
// come back: three fingers landing a frame apart (colour done, the design
// tool, a thumbnail) bring the colour page back with the picker's 0.5 s
// hand-over, and the button takes its next touch at once.
TEST_F(NeckTattoo, TheColourDoneButtonIsFreeAgainWhenItNextShows) {
  readyForDesign();
  openPicker();
  chooseDesign(kButterflyButton, kThumbnails[1]);
  tap(tattoo::kColourSpots[0]);
  h.runFor(0.5f);
  h.press(screen(c().colourDoneButton), 0);
  ASSERT_FALSE(n().colourDoneButton->isVisible());
  h.press(screen(toolHome(kDesign)), 1);
  ASSERT_NE(picker(), nullptr);
  h.press(screen(kThumbnails[2]), 2);
  ASSERT_TRUE(h.runUntil([this] { return n().colourDoneButton->isVisible(); }, 1));
  h.press(screen(c().colourDoneButton), 3);
  EXPECT_FALSE(n().colourDoneButton->isVisible());
}

// A tap on the cotton's icon with no move leaves the cotton out at its home;
// the next touch that moves anywhere carries it.
TEST_F(NeckTattoo, ACottonTappedWithoutAMoveStaysOut) {
  tap(toolHome(kCotton));
  h.runFor(0.5f);
  Sprite* cotton = n().toolInHand[kCotton];
  EXPECT_EQ(st().currentTool, kCotton);
  EXPECT_TRUE(cotton->isVisible());
  EXPECT_EQ(cotton->getPosition(), c().inHandHomes[0]);
  press(Vec2(600, 300));
  move(Vec2(600, 300));
  EXPECT_NEAR(cotton->getPositionY(), 350, 0.01f);
  release();
}

// Before the first design there is no tattoo: the zoom panel, still on its
// way out, answers no touch, and showing the panel for a tattoo not made
// leaves it parked.
TEST_F(NeckTattoo, NothingActsOnATattooNotYetMade) {
  h.clearRecords();
  h.tap(play::Harness::worldPointOf(n().zoomPanel->getChildByTag(1)));
  EXPECT_FALSE(h.played(kTapSoundFile));
  level->ShowPanel(tattoo::kFirstTattooTag);
  h.runFor(0.5f);
  EXPECT_EQ(n().zoomPanel->getPosition(), tattoo::kZoomParked);
}

}  // namespace
}  // namespace tattoo_test
