// Level 10's numbers, written out as the level gives them rather than read
// from its tables: the design engine's clocks, each probed two frames before
// and after it ends, what every design builds the same way, and the inputs
// the engine refuses.

#include <string>
#include <tuple>

#include "engine/input/touch.h"
#include "hairstyle_test_support.h"
#include "shell/level_screen.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"
#include "toolkit/particle_setup.h"

namespace hairstyle_test {
namespace {

// A timed thing: `start` sets its clock going and returns with it `started`
// frames on (none for set-up's clocks, which start once the first frame has
// put the scene on); `over` is asked two frames before and after the level's
// number of seconds.
struct DesignEdge {
  const char* what;
  float seconds;
  void (*start)(class DesignTimedEdge&);
  int started;
  bool (*over)(class DesignTimedEdge&);
};

int firstToolStep(const hairstyles::HairDesignData& data) {
  for (size_t i = 0; i < data.steps.size(); ++i)
    if (data.steps[i].kind == hairstyles::StepKind::Tool) return static_cast<int>(i) + 1;
  return 0;
}

void PrintTo(const DesignEdge& edge, std::ostream* os) {
  *os << edge.what;
}

class DesignTimedEdge : public HairstyleTest,
                        public ::testing::WithParamInterface<std::tuple<DesignEdge, int>> {
 public:
  void enter(int design) {
    start(hairstyles::createDesignScene(design));
    design_ = h.find<HairDesignScene>();
  }
  // Design 1's first stroke, completed and lifted.
  void firstStroke() {
    startDesign(1);
    traceGuide();
  }
  // Design 1 up to the stroke before its first tool stage, completed and lifted.
  void strokeBeforeTheFirstTool() {
    startDesign(1);
    playUpTo(firstToolStep(design()->data()) - 1);
    traceGuide();
  }
  // The band on the plate, picked up, moved a little and let go short of its place.
  void dropShort() {
    strokeBeforeTheFirstTool();
    h.runFor(1.3f);
    tool_ = offeredTool();
    const Vec2 from = design()->tool(tool_)->getPosition();
    press(from);
    move(from + Vec2(0, 20));
    release();
  }
  bool plateIn() { return design()->plate()->getPosition() == Vec2(109.45f, 416.16f); }
  int tool_ = -1;
};

const DesignEdge kDesignEdges[] = {
    {"input is locked for 1 s after set-up", 1, [](DesignTimedEdge& t) { t.enter(1); }, 0,
     [](DesignTimedEdge& t) { return t.design()->background()->getNumberOfRunningActions() == 0; }},
    {"the opening voice comes 1 s after set-up", 1, [](DesignTimedEdge& t) { t.enter(1); }, 0,
     [](DesignTimedEdge& t) {
       return t.h.played("A good hair style can change complete look.mp3");
     }},
    {"the next step shows 0.9 s after a completed stroke's release", 0.9f,
     [](DesignTimedEdge& t) { t.firstStroke(); }, 1,
     [](DesignTimedEdge& t) { return t.st().tracePhase == 2; }},
    {"a completed stroke locks input for 0.9 s", 0.9f, [](DesignTimedEdge& t) { t.firstStroke(); },
     1,
     [](DesignTimedEdge& t) { return t.design()->background()->getNumberOfRunningActions() == 0; }},
    {"the comb's glide after the first stroke lasts 0.9 s", 0.9f,
     [](DesignTimedEdge& t) { t.firstStroke(); }, 1,
     [](DesignTimedEdge& t) { return t.design()->comb()->getNumberOfRunningActions() == 0; }},
    {"the plate is in 0.9 s and 0.3 s after the stroke before a tool stage", 1.2f,
     [](DesignTimedEdge& t) { t.strokeBeforeTheFirstTool(); }, 1,
     [](DesignTimedEdge& t) { return t.plateIn(); }},
    {"a tool dropped short is back on its spot 0.5 s after the release", 0.5f,
     [](DesignTimedEdge& t) { t.dropShort(); }, 1,
     [](DesignTimedEdge& t) {
       return t.design()->tool(t.tool_)->getPosition() ==
              t.design()->data().tools[static_cast<size_t>(t.tool_)].returnSpot;
     }},
    {"a tool dropped short locks input for 0.5 s", 0.5f, [](DesignTimedEdge& t) { t.dropShort(); },
     1,
     [](DesignTimedEdge& t) { return t.design()->background()->getNumberOfRunningActions() == 0; }},
    {"the reminder comes 15 s after the latest touch", 15,
     [](DesignTimedEdge& t) {
       t.startDesign(1);
       t.h.clearRecords();
       t.h.tap(t.screen(t.design(), {700, 100}));
     },
     1, [](DesignTimedEdge& t) { return t.reminders() == 1; }},
    {"the picker opens 0.5 s after its button and a 0.5 s iris", 1,
     [](DesignTimedEdge& t) {
       t.startDesign(1);
       t.h.tap(t.screen(t.design(), t.design()->pickerButton()->getPosition()));
     },
     2, [](DesignTimedEdge& t) { return t.h.sceneHolds<HairSelection>(); }},
    {"the back key opens the picker after a 1 s iris", 1,
     [](DesignTimedEdge& t) {
       t.startDesign(1);
       t.h.back();
     },
     0, [](DesignTimedEdge& t) { return t.h.sceneHolds<HairSelection>(); }},
    {"the well-done popup comes 2 s after the finish", 2,
     [](DesignTimedEdge& t) {
       t.startDesign(1);
       t.design()->HairComb(t.design()->data().finishStep);
     },
     0, [](DesignTimedEdge&) { return WD_Obj10_1 != nullptr; }},
    {"the picker's opening voice comes 1 s after set-up", 1,
     [](DesignTimedEdge& t) { t.start(HairSelection::createScene()); }, 0,
     [](DesignTimedEdge& t) { return t.h.played("Choose a nice hair style.mp3"); }},
    {"the picker's reminder comes 15 s after set-up", 15,
     [](DesignTimedEdge& t) { t.start(HairSelection::createScene()); }, 0,
     [](DesignTimedEdge& t) {
       return t.h.played("hey come back where are you_.mp3") ||
              t.h.played("hey where are you_.mp3");
     }},
    {"a thumbnail opens its design 1 s and a 0.5 s iris after its tap", 1.5f,
     [](DesignTimedEdge& t) {
       t.start(HairSelection::createScene());
       t.h.tapNode(t.h.find<HairSelection>()->slot(1));
     },
     2, [](DesignTimedEdge& t) { return t.h.sceneHolds<HairDesignScene>(); }},
    {"the picker's level button leaves 1 s and a 0.1 s fade after its tap", 1.1f,
     [](DesignTimedEdge& t) {
       t.start(HairSelection::createScene());
       t.h.tapNode(t.h.find<HairSelection>()->levelButton());
     },
     2, [](DesignTimedEdge& t) { return t.h.sceneHolds<Level_screen>(); }},
    {"a page button's tint is back to white 0.2 s after its tap", 0.2f,
     [](DesignTimedEdge& t) {
       t.start(HairSelection::createScene());
       t.h.tapNode(t.h.find<HairSelection>()->nextButton());
     },
     2,
     [](DesignTimedEdge& t) {
       return t.h.find<HairSelection>()->nextButton()->getColor() == engine::Color3B::white();
     }},
};

TEST_P(DesignTimedEdge, EndsOnItsFrame) {
  const auto& [edge, side] = GetParam();
  SCOPED_TRACE(edge.what);
  edge.start(*this);
  h.step(static_cast<int>(edge.seconds * 60 + 0.5f) + 2 * side - edge.started);
  EXPECT_EQ(edge.over(*this), side > 0) << (side > 0 ? "two frames after" : "two frames before");
}

INSTANTIATE_TEST_SUITE_P(Edges, DesignTimedEdge,
                         ::testing::Combine(::testing::ValuesIn(kDesignEdges),
                                            ::testing::Values(-1, 1)));

using DesignNumbers = HairstyleTest;

// The finish's phase burst comes 0.02 s after it: on its first or second frame.
TEST_F(DesignNumbers, TheFinishBurstsWithinItsFirstTwoFrames) {
  startDesign(1);
  h.clearRecords();
  design()->HairComb(design()->data().finishStep);
  int frame = 0;
  while (frame < 10 && !h.played(ParticleSetup::kPhaseSound)) {
    h.step();
    ++frame;
  }
  EXPECT_GE(frame, 1);
  EXPECT_LE(frame, 2);
}

// A pick shows the ring 0.02 s later (then fades it in over 0.01 s): by the
// pick's second frame.
TEST_F(DesignNumbers, APickShowsTheRingByItsSecondFrame) {
  startDesign(1);
  playUpTo(firstToolStep(design()->data()));
  h.runFor(0.35f);
  const int tool = offeredTool();
  ASSERT_GE(tool, 0);
  press(design()->tool(tool)->getPosition());
  ASSERT_NE(st().heldTool, 0);
  int frame = 1;
  while (frame < 10 && design()->hints()->roundMarker->getOpacity() != 255) {
    h.step();
    ++frame;
  }
  EXPECT_LE(frame, 2);
  release();
}

// While the well-done popup's flag is up a touch start does nothing, not even
// on the picker button.
TEST_F(DesignNumbers, TouchStartsWhileThePopupFlagIsUpDoNothing) {
  startDesign(1);
  popup_open = true;
  h.tapNode(design()->pickerButton());
  popup_open = false;
  h.runFor(1.2f);
  EXPECT_TRUE(h.sceneHolds<HairDesignScene>());
}

// A step beyond a design's table shows nothing and changes nothing.
TEST_F(DesignNumbers, AStepBeyondTheTableIsRefused) {
  startDesign(1);
  const std::string picture = hairPicture();
  for (int step : {0, -1, design()->data().finishStep + 1}) {
    SCOPED_TRACE(step);
    design()->HairComb(step);
    EXPECT_EQ(st().tracePhase, 1);
    EXPECT_EQ(hairPicture(), picture);
  }
}

// Only the back key leaves.
TEST_F(DesignNumbers, KeysOtherThanBackDoNothing) {
  startDesign(1);
  for (engine::KeyCode key : {engine::KeyCode::Menu, engine::KeyCode::Enter})
    design()->onKeyReleased(key, nullptr);
  h.runFor(1.2f);
  EXPECT_TRUE(h.sceneHolds<HairDesignScene>());
}

// A move of exactly 1 point stamps nothing and keeps the older trail point;
// the next point of travel stamps from there.
TEST_F(DesignNumbers, AOnePointMoveStampsNothing) {
  startDesign(1);
  const Vec2 from = guide().start;
  press(from);
  const Vec2 last = st().lastTrailPoint;
  move(from + Vec2(1, 0));
  ASSERT_EQ(st().currentTrailPoint.distance(last), 1.0f);
  EXPECT_EQ(st().lastTrailPoint, last);
  move(from + Vec2(2, 0));
  EXPECT_EQ(st().lastTrailPoint, st().currentTrailPoint);
  release();
}

// A placement parks the tool's target sprite, the first one too.
TEST_F(DesignNumbers, APlacementParksItsTargetSprite) {
  bool placedOne = false;
  for (int d = 1; d <= 10 && !placedOne; ++d) {
    const hairstyles::HairDesignData& data = hairstyles::hairDesignData(d);
    for (const hairstyles::ToolUse& use : data.uses) {
      if (use.targetSprite != 0) continue;
      int step = use.counterIs;
      for (size_t i = 0; step == 0 && i < data.steps.size(); ++i)
        if (data.steps[i].kind == hairstyles::StepKind::Tool && data.steps[i].tool == use.tool)
          step = static_cast<int>(i) + 1;
      SCOPED_TRACE(d);
      startDesign(d);
      playUpTo(step);
      h.runFor(0.35f);
      ASSERT_EQ(offeredTool(), use.tool);
      dropTool(use.tool, targetOf(use.tool, step));
      EXPECT_EQ(design()->target(0)->getPosition(), Vec2(100000, 100000));
      placedOne = true;
      break;
    }
  }
  EXPECT_TRUE(placedOne) << "no design places a tool on its first target sprite";
}

// The picker's pages and slots outside 0 to 2 and 1 to 4 offer no design.
TEST_F(DesignNumbers, ThePickerOffersNoDesignOutsideItsPagesAndSlots) {
  const int cases[][2] = {{-1, 1}, {0, 0}, {0, 5}, {3, 1}, {2, 3}};
  for (const auto& [page, slot] : cases)
    EXPECT_EQ(HairSelection::designAt(page, slot), 0) << page << "/" << slot;
  EXPECT_EQ(HairSelection::designAt(0, 1), 1);
  EXPECT_EQ(HairSelection::designAt(2, 2), 10);
}

// A remembered page outside 0 to 2 opens the picker on its first page.
TEST_F(DesignNumbers, ThePickerOpensOnItsFirstPageForAPageOutOfRange) {
  for (int page : {-1, 3}) {
    SCOPED_TRACE(page);
    click_cnt = page;
    start(HairSelection::createScene());
    EXPECT_EQ(click_cnt, 0);
    EXPECT_EQ(h.find<HairSelection>()->previousButton()->getScaleX(), 0);
  }
}

// Every design opens with its three guide dots hidden and step 1's arrow on
// its place.
class DesignEntry : public HairstyleTest, public ::testing::WithParamInterface<int> {};

TEST_P(DesignEntry, HidesItsDotsAndPlacesTheFirstArrow) {
  startDesign(GetParam());
  for (const engine::Sprite* dot :
       {design()->startDot(), design()->middleDot(), design()->endDot()})
    EXPECT_FALSE(dot->isVisible());
  const hairstyles::StrokeGuide& guide = design()->data().step(1)->guide;
  EXPECT_EQ(design()->arrow(guide.arrow)->getPosition(), guide.arrowAt.position);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignEntry, ::testing::Range(1, 11),
                         [](const auto& info) { return "Design" + std::to_string(info.param); });

// Design 7 puts its reminder off by touch starts alone, so a reminder can fall
// due while a completed stroke locks input: then it stays silent.
TEST_F(DesignNumbers, AReminderDueWhileInputIsLockedStaysSilent) {
  startDesign(7);
  const Guide g = guide();
  press(g.start);  // the reminder is due 15 s on
  int frames = 1;
  const float length = g.start.distance(g.middle) + g.middle.distance(g.end);
  const int moves = static_cast<int>(length / kFingerStep);
  glide(g.start, g.middle);
  glide(g.middle, g.end);
  frames += moves + 2;
  ASSERT_TRUE(st().strokeDone);
  h.step(15 * 60 - 30 - frames);
  h.clearRecords();
  release();  // locks input for 0.9 s, over the reminder's time
  h.runFor(1);
  EXPECT_EQ(reminders(), 0);
}

}  // namespace
}  // namespace hairstyle_test
