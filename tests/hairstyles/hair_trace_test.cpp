// The trace machine of a stroke step, the trail's stamps, the pencil sound and
// the tool drag, on design 1 (releases disarm) and design 8 (they keep).
#include <functional>

#include "hairstyle_test_support.h"
#include "toolkit/hint_animation.h"

namespace hairstyle_test {
namespace {

// Compares each coordinate within 0.001, since positions built from float offsets and fractions
// need not match to the last bit.
void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

using TraceTest = HairstyleTest;

// One touch script and the state expected after it. The touches take the guide read once after the
// design came in, so a row's dots stay the first stroke's even when the script completes it.
struct TraceRow {
  const char* name;
  std::function<void(TraceTest&, const Guide&)> touches;
  int counter;
  int phaseReset, phaseKeep;  // design 1, design 8
  int middleMark;
  int misses;  // "incorrect.mp3" plays
  bool pencil;
};

// Far enough sideways to leave the strip in a single move, which the disarming row relies on.
const Vec2 kOffStrip{120, 0};

TEST_F(TraceTest, TouchScriptsOnTheFirstStroke) {
  const TraceRow rows[] = {
      {"a touch begun beside the start dot traces nothing",
       [](TraceTest& t, const Guide& g) {
         t.press(g.middle);
         t.glide(g.middle, g.end);
         t.glide(g.end, g.middle);
       },
       1, 1, 1, 0, 0, false},
      {"start, middle, end completes once however often the end is crossed",
       [](TraceTest& t, const Guide& g) {
         t.press(g.start);
         t.glide(g.start, g.middle);
         t.glide(g.middle, g.end);
         // Back over the middle and across the end a second time: the counter must stop at 2, not
         // reach 3.
         t.glide(g.end, g.middle);
         t.glide(g.middle, g.end);
         t.release();
       },
       2, 0, 0, 0, 0, true},
      {"the end dot without the middle one counts nothing",
       [](TraceTest& t, const Guide& g) {
         t.press(g.start);
         // One jump from dot to dot, so no touch event lands near the middle and its mark stays 0.
         t.move(g.end);
       },
       1, 1, 1, 0, 0, true},
      {"leaving the strip disarms; the start dot re-arms within the touch",
       [](TraceTest& t, const Guide& g) {
         t.press(g.start);
         t.glide(g.start, g.middle);
         t.move(g.middle + kOffStrip);
         t.move(g.start);
         // This is the second time the finger leaves the strip, yet the row expects one miss sound
         // for the whole touch.
         t.move(g.start + kOffStrip);
         t.move(g.start);
         t.glide(g.start, g.middle);
       },
       1, 1, 1, 1, 1, true},
      {"a release past the middle keeps the middle mark for the next touch",
       [](TraceTest& t, const Guide& g) {
         t.press(g.start);
         t.glide(g.start, g.middle);
         // Only the phase differs between the designs here: design 1 falls back to 0, design 8
         // stays at 1, and both keep the middle mark.
         t.release();
       },
       1, 0, 1, 1, 0, true},
  };
  for (const TraceRow& row : rows) {
    for (int design : {1, 8}) {
      SCOPED_TRACE(std::string(row.name) + ", design " + std::to_string(design));
      startDesign(design);
      // Sounds from the design's entry must not count towards the row's misses or its pencil.
      h.clearRecords();
      const Vec2 brushStart = design_->brush()->getPosition();
      row.touches(*this, guide());
      EXPECT_EQ(st().stepCounter, row.counter);
      // The phase is compared only while the first stroke is still pending, so the zeros in the
      // completing row are not checked.
      if (row.counter == 1) {
        EXPECT_EQ(st().tracePhase, design == 1 ? row.phaseReset : row.phaseKeep);
      }
      EXPECT_EQ(st().middleMark, row.middleMark);
      EXPECT_EQ(count("incorrect.mp3"), row.misses);
      EXPECT_EQ(h.played("pencil.mp3"), row.pencil);
      if (!row.pencil) {
        EXPECT_EQ(design_->brush()->getPosition(), brushStart);
      }
    }
  }
}

TEST_F(TraceTest, AStrokeLiftedPastTheMiddleEndsWithANewTouchFromTheStartDot) {
  for (int design : {1, 8}) {
    SCOPED_TRACE(design);
    startDesign(design);
    const Guide g = guide();
    press(g.start);
    glide(g.start, g.middle);
    release();
    // Not from the start dot: nothing.
    press(g.middle);
    glide(g.middle, g.end);
    release();
    EXPECT_EQ(st().stepCounter, 1);
    // From the start dot, straight to the end: the earlier middle counts.
    press(g.start);
    // A small move on the start dot comes first because a press alone may leave the stroke
    // unarmed, as the even step test shows. The jump after it skips the middle dot, so only the
    // mark kept from the first touch can complete the stroke.
    move(g.start + Vec2(0, -3));
    move(g.end);
    EXPECT_EQ(st().stepCounter, 2);
    release();
    EXPECT_TRUE(h.find<HairDesignScene>()->background()->getNumberOfRunningActions() > 0);
  }
}

TEST_F(TraceTest, MissesAreHeardOnceAndNeverAfterACompletedStroke) {
  startDesign(8);
  traceGuide();
  // The first wait outlasts the lock after a stroke, the second gives the tool time to reach the
  // plate, as in playUpTo.
  h.runFor(0.95f);
  h.runFor(0.35f);
  dropTool(0, targetOf(0, 2));
  h.step(2);
  const Guide g = guide();  // step 3
  press(g.start);
  glide(g.start, g.middle);
  move(g.middle + Vec2(300, 300));  // the slanting strip is wide
  release();
  EXPECT_FALSE(h.played("incorrect.mp3"));
  EXPECT_EQ(st().middleMark, 0);
  EXPECT_EQ(st().tracePhase, 2);
}

// At step 4 the resting phase is 4 and the armed one 5. Completing the stroke brings it back to 4,
// although design 8 keeps its phase on a plain release.
TEST_F(TraceTest, AnEvenStepArmsOnlyFromTheStartDot) {
  startDesign(8);
  playUpTo(4);
  EXPECT_EQ(st().tracePhase, 4);
  const Guide g = guide();
  press(g.start);
  EXPECT_EQ(st().tracePhase, 4);
  move(g.start + Vec2(-2, 0));
  EXPECT_EQ(st().tracePhase, 5);
  glide(g.start, g.middle);
  glide(g.middle, g.end);
  release();
  EXPECT_EQ(st().stepCounter, 5);
  EXPECT_EQ(st().tracePhase, 4);
}

TEST_F(TraceTest, StampsAreOnePointApartAndTheBrushStaysOnTheLast) {
  startDesign(8);
  const Vec2 start = guide().start;
  press(start);
  expectNear(st().lastTrailPoint, start + Vec2(-155, 0));
  // One point or less draws nothing and keeps the older point.
  move(start + Vec2(0, -0.6f));
  expectNear(st().lastTrailPoint, start + Vec2(-155, 0));
  // 10.5 points from the older point: ten stamps, the last at 9 / 10.5.
  const Vec2 to = start + Vec2(0, -10.5f);
  move(to);
  const Vec2 last = start + Vec2(-155, 0);
  const Vec2 current = to + Vec2(-155, 0);
  // With the older point at start + (-155, 0), the tenth stamp lies 9 points down the path. Adding
  // (150, 15) puts the brush at start + (-5, 6), which is 5 left of and 15 above the finger's
  // path.
  const Vec2 lastStamp = last + (current - last) * (9 / 10.5f) + Vec2(150, 15);
  expectNear(design()->brush()->getPosition(), lastStamp);
  // The stored point is the touch's own, 1.5 points beyond the last stamp, so the next segment is
  // measured from there.
  expectNear(st().lastTrailPoint, current);
}

TEST_F(TraceTest, ThePencilStartsAtMostOnceASecondAndIsCutAfterIt) {
  startDesign(8);
  const Vec2 start = guide().start;
  press(start);
  float wobble = 2;
  for (int frame = 0; frame < 150; ++frame) {  // 2.5 s of tracing
    // Flipping the sign makes each move cover at least 2 points, more than the one point below
    // which nothing is drawn.
    wobble = -wobble;
    move(start + Vec2(0, wobble));
  }
  // Over 2.5 seconds, starts at about 0, 1 and 2 seconds make three.
  EXPECT_EQ(count("pencil.mp3"), 3);
  // Leaves time for the last pencil sound to be cut as well.
  h.runFor(1);
  const auto plays = h.audio().callsOf(engine::AudioCall::Kind::PlayEffect);
  const auto stops = h.audio().callsOf(engine::AudioCall::Kind::StopEffect);
  for (const auto& play : plays) {
    if (play.file != "pencil.mp3") continue;
    EXPECT_TRUE(std::any_of(stops.begin(), stops.end(),
                            [&](const engine::AudioCall& stop) { return stop.id == play.id; }))
        << "pencil " << play.id << " never cut";
  }
}

TEST_F(TraceTest, ADroppedToolGlidesBackAndLocksInputForHalfASecond) {
  startDesign(1);
  playUpTo(18);
  h.runFor(0.35f);
  const hairstyles::ToolSprite& pin = design()->data().tools[2];
  ASSERT_EQ(design()->tool(2)->getPosition(), pin.plateSpot);
  press(pin.plateSpot);
  // The held tool is counted from 1, so tool index 2 reads as 3 and 0 means none.
  EXPECT_EQ(st().heldTool, 3);
  h.runFor(0.1f);
  // While the pin is held, the round marker sits on the spot where it must go.
  EXPECT_EQ(design()->hints()->roundMarker->getPosition(), Vec2(233.25f, 557.92f));
  move(pin.plateSpot + Vec2(40, 0));
  EXPECT_FALSE(design()->pickerButton()->isVisible());
  release();
  EXPECT_TRUE(design()->pickerButton()->isVisible());
  EXPECT_NE(design()->hints()->roundMarker->getPosition(), Vec2(233.25f, 557.92f));
  EXPECT_EQ(st().heldTool, 0);
  // Locked while it flies home.
  press(pin.plateSpot + Vec2(40, 100));
  EXPECT_EQ(st().heldTool, 0);
  release();
  h.runFor(0.5f);
  EXPECT_EQ(design()->tool(2)->getPosition(), pin.returnSpot);
  // Picked again it is still the first pin's stage: the counter has not moved.
  press(pin.plateSpot);
  EXPECT_EQ(st().heldTool, 3);
  // The tool rides 100 points above the finger, so the finger stops 100 below the target.
  glide(pin.plateSpot, Vec2(233.25f, 557.92f - 100));
  // Only the first ghost shows, so the earlier failed drop did not advance the pin to its second
  // stage.
  EXPECT_EQ(design()->ghost(0)->getOpacity(), 255);
  EXPECT_EQ(design()->ghost(1)->getOpacity(), 0);
  EXPECT_EQ(st().stepCounter, 19);
  release();
}

// Design 8 with a trace bound of 3: phases 1 and 3 trace, 5 and above never.
class BoundThreeDesign : public HairDesignScene {
 public:
  BoundThreeDesign() : HairDesignScene(table()) {}
  static BoundThreeDesign* create() { return engine::createInitialized<BoundThreeDesign>(); }
  static const hairstyles::HairDesignData& table() {
    // Built once on the first call, which the constructor makes before its base exists, and it
    // outlives the scenes using it. The lambda changes a copy, so design 8's own table keeps its
    // bound.
    static const hairstyles::HairDesignData data = [] {
      hairstyles::HairDesignData d = hairstyles::hairDesign8Data();
      d.traceBound = 3;
      return d;
    }();
    return data;
  }
};

TEST_F(TraceTest, APhaseAboveTheBoundNeverArms) {
  start(sceneWithLayer<BoundThreeDesign>());
  h.runFor(1.05f);
  design()->HairComb(4);  // an even step arms at 5: above the bound
  traceGuide();
  // The full trace leaves both phase and counter alone, which also shows that calling HairComb
  // does not itself move the counter.
  EXPECT_EQ(st().tracePhase, 4);
  EXPECT_EQ(st().stepCounter, 1);
  design()->HairComb(3);  // armed at 3 from the start
  traceGuide();
  EXPECT_EQ(st().stepCounter, 2);
}

}  // namespace
}  // namespace hairstyle_test
