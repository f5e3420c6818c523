// The design tables: what every table must hold for the engine to play it to
// its end, and a few rows of each checked against the design's sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "activities/hairstyles/hair_design_data.h"

namespace hairstyle_test {
namespace {

using namespace hairstyles;

// Supplies the parameters for DesignTableTest. A number from 1 to kDesignCount that hasHairDesign
// turns down gets no table tests at all, so a gap in the designs does not show up here as a
// failure.
std::vector<int> builtDesigns() {
  std::vector<int> designs;
  for (int d = 1; d <= kDesignCount; ++d)
    if (hasHairDesign(d)) designs.push_back(d);
  return designs;
}

// The uses whose pick can pass while step `step` offers its tool.
std::vector<const ToolUse*> usesAt(const HairDesignData& data, int step) {
  std::vector<const ToolUse*> found;
  // `step` must lie between 1 and finishStep: outside that range data.step returns null, and the
  // loop below reads s->tool without a check.
  const HairStep* s = data.step(step);
  // A counterIs of 0 fits whichever step offers the tool, while another value ties the use to that
  // one step. In design 1, the use with counterIs 18 is found at step 18 and not at step 20, even
  // if both steps offered the same tool. The pointers collected point into data.uses, so they last
  // as long as the table does and can be compared by address.
  for (const ToolUse& use : data.uses)
    if (use.tool == s->tool && (use.counterIs == 0 || use.counterIs == step)) found.push_back(&use);
  return found;
}

// Sheet values against the table's: the copied guides are computed, so allow
// the float rounding of a sum.
void expectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

// The parameter is a design number, and each TEST_P below runs once for each number builtDesigns
// returns. These tests hold rules that apply whatever the design; exact values belong to the
// DesignSheets tests further down.
class DesignTableTest : public ::testing::TestWithParam<int> {
 protected:
  const HairDesignData& data() const { return hairDesignData(GetParam()); }
};

TEST_P(DesignTableTest, StepsRunFromOneToTheFinish) {
  const HairDesignData& d = data();
  EXPECT_EQ(d.number, GetParam());
  EXPECT_EQ(std::string(d.screenName), "Brindlemoor : HairDesign" + std::to_string(GetParam()));
  EXPECT_EQ(d.hairPicture(3), "Hair_Design" + std::to_string(GetParam()) + "_3.png");
  // Steps are numbered from 1 and the finish is the last, so the step count has to equal
  // finishStep. This is an ASSERT because the loops below dereference step(n) all the way up to
  // finishStep.
  ASSERT_EQ(static_cast<int>(d.steps.size()), d.finishStep);
  // The comparison works both ways: the last step must be a Finish, and a Finish anywhere earlier
  // fails too.
  for (int n = 1; n <= d.finishStep; ++n)
    EXPECT_EQ(d.step(n)->kind == StepKind::Finish, n == d.finishStep) << "step " << n;
  // One step before the first and one past the last must give null rather than read outside the
  // table.
  EXPECT_EQ(d.step(0), nullptr);
  EXPECT_EQ(d.step(d.finishStep + 1), nullptr);
  // The opening step is a stroke with no praise that shows picture 1 alone.
  EXPECT_FALSE(d.step(1)->praise);
  EXPECT_EQ(d.step(1)->kind, StepKind::Stroke);
  EXPECT_EQ(d.step(1)->images, std::vector<int>{1});
  // A step may show pictures numbered from 1 up to its own number: step 5 may list 1 to 5, but 6
  // would run ahead of the work done so far.
  for (int n = 1; n <= d.finishStep; ++n)
    for (int picture : d.step(n)->images) EXPECT_TRUE(picture >= 1 && picture <= n) << "step " << n;
  ASSERT_NE(d.particleGlobal, nullptr);
  ASSERT_NE(d.hintGlobal, nullptr);
  ASSERT_NE(d.popupGlobal, nullptr);
}

TEST_P(DesignTableTest, EveryStrokeCanArmAndHasAWholeGuide) {
  const HairDesignData& d = data();
  for (int n = 1; n <= d.finishStep; ++n) {
    const HairStep& s = *d.step(n);
    if (s.kind != StepKind::Stroke) continue;
    SCOPED_TRACE(n);
    // Rounds an even step up to the next odd number and leaves an odd one alone, then holds the
    // result to traceBound. With a bound of 19, a stroke at step 16 gives 17 and one at 19 gives
    // 19, both allowed, but a stroke at step 20 would give 21 and fail. Moving a stroke to a later
    // step can therefore call for a larger bound.
    const int armed = n % 2 == 1 ? n : n + 1;
    EXPECT_LE(armed, d.traceBound);
    // Arrow numbers start at 1, unlike the tool, target and ghost indexes, which start at 0.
    EXPECT_TRUE(s.guide.arrow >= 1 && s.guide.arrow <= d.arrows);
    // The three guide points must differ pairwise; two equal points would leave the stroke with a
    // part of no length.
    EXPECT_NE(s.guide.start, s.guide.middle);
    EXPECT_NE(s.guide.middle, s.guide.end);
    EXPECT_NE(s.guide.start, s.guide.end);
    // Negative scales are allowed, since several guides mirror their arrow with -1. Zero is not,
    // because it would flatten the picture to nothing.
    for (Vec2 scale : {s.guide.strip.scale, s.guide.arrowAt.scale})
      EXPECT_TRUE(scale.x != 0 && scale.y != 0);
    // The guide points and the strip's centre must fall strictly inside a 768 by 1024 area. The
    // arrow's position is not part of this check.
    for (Vec2 p : {s.guide.start, s.guide.middle, s.guide.end, s.guide.strip.position})
      EXPECT_TRUE(p.x > 0 && p.x < 768 && p.y > 0 && p.y < 1024);
  }
}

TEST_P(DesignTableTest, EveryToolStageHasOnePlacementAndEveryPlacementAStage) {
  const HairDesignData& d = data();
  std::set<const ToolUse*> reached;
  for (int n = 1; n <= d.finishStep; ++n) {
    if (d.step(n)->kind != StepKind::Tool) continue;
    SCOPED_TRACE(n);
    // The tool is an index into d.tools, counted from 0.
    ASSERT_TRUE(d.step(n)->tool >= 0 && d.step(n)->tool < static_cast<int>(d.tools.size()));
    const auto uses = usesAt(d, n);
    // With no match the step could not be completed, and with two the pick would be ambiguous. It
    // is an ASSERT because uses.front() is read next.
    ASSERT_EQ(uses.size(), 1u);
    // Placing the tool moves on by exactly one step. This also stops a use with counterIs 0 from
    // serving two steps, as its single nextStep cannot be n + 1 for both.
    EXPECT_EQ(uses.front()->nextStep, n + 1);
    reached.insert(uses.front());
  }
  // The loop went from steps to uses; this closes the other direction. `reached` holds distinct
  // uses, so a smaller size means the table has a placement that no tool step leads to.
  EXPECT_EQ(reached.size(), d.uses.size());
  std::set<int> ids;
  for (const ToolUse& use : d.uses) {
    // insert reports false in `second` when the id is already in the set, which is how a repeated
    // id is caught.
    EXPECT_TRUE(ids.insert(use.id).second) << "tool id " << use.id << " twice";
    EXPECT_NE(use.id, 0);
    // Checks the upper end alone, because -1 is a valid value here and stands for no target sprite
    // or no ghost. The size is cast to int so that -1 is not compared as a huge unsigned number.
    EXPECT_LT(use.targetSprite, static_cast<int>(d.targets.size()));
    EXPECT_LT(use.ghost, static_cast<int>(d.ghosts.size()));
  }
}

TEST_P(DesignTableTest, TheSceneMakesEachItemOnce) {
  const HairDesignData& d = data();
  // A multiset keeps repeats, so an item listed twice in sceneOrder stays visible to the
  // comparison below.
  std::map<ItemKind, std::multiset<int>> made;
  for (const SceneItem& item : d.sceneOrder) made[item.kind].insert(item.index);
  // Expects the indexes 0 to count - 1, once apiece. For a count of 3 that is {0, 1, 2}: a missing
  // item gives {0, 2} and a doubled one {0, 1, 1, 2}, and both fail. When a design has none of a
  // kind, made[kind] creates an empty set, which matches a count of 0.
  auto once = [&](ItemKind kind, size_t count) {
    std::multiset<int> expected;
    for (size_t i = 0; i < count; ++i) expected.insert(static_cast<int>(i));
    EXPECT_EQ(made[kind], expected) << static_cast<int>(kind);
  };
  once(ItemKind::Tool, d.tools.size());
  once(ItemKind::Target, d.targets.size());
  once(ItemKind::Ghost, d.ghosts.size());
  once(ItemKind::Brush, 1);
  once(ItemKind::Trail, 1);
  once(ItemKind::Plate, 1);
  EXPECT_TRUE(d.arrows == 3 || d.arrows == 4);
  // There may be fewer dots than arrows, as in design 10 with 4 arrows and 3 dots, but not more.
  EXPECT_TRUE(d.dots >= 3 && d.dots <= d.arrows);
}

// The generator names the cases by design number, such as Design7, so a failure tells which table
// is wrong without counting parameter positions.
INSTANTIATE_TEST_SUITE_P(Designs, DesignTableTest, ::testing::ValuesIn(builtDesigns()),
                         [](const auto& info) { return "Design" + std::to_string(info.param); });

// --- rows from the sheets ------------------------------------------------------

struct GuideRow {
  // The rows below fill these fields by position, so a field added or moved here shifts the values
  // in the whole table.
  int design, step, arrow;
  Vec2 arrowAt;
  float arrowRotation;
  Vec2 arrowScale, start, middle, end, strip;
  float stripRotation;
  Vec2 stripScale;
};

TEST(DesignSheets, GuideRows) {
  // Start, middle and end of the downward stroke that several designs share unchanged. Others use
  // it shifted: design 1 has it 100 points to the left at step 1 (381.17 becomes 281.17) and 120
  // to the right at step 9 (501.17).
  const Vec2 v[] = {{381.17f, 580.89f}, {380.17f, 503.01f}, {383.17f, 405.18f}};
  // clang-format off
  const GuideRow rows[] = {
      {1, 1, 1, {286.16f, 497.02f}, -90, {1, 1}, {281.17f, 580.89f}, {280.17f, 503.01f},
       {283.17f, 405.18f}, {282.17f, 509.0f}, -90, {1, 1}},
      {1, 7, 2, {341.07f, 397.02f}, 0, {-1, 1}, {438.91f, 371.23f}, {361.04f, 418.15f},
       {250.22f, 384.21f}, {349.06f, 392.2f}, 0, {1, 5}},
      {1, 9, 1, {506.16f, 497.02f}, -90, {1, 1}, {501.17f, 580.89f}, {500.17f, 503.01f},
       {503.17f, 405.18f}, {502.17f, 509.0f}, -90, {1, 5}},
      {1, 17, 1, {461.07f, 247.02f}, 40, {1, -1}, {530.76f, 184.54f}, {455.88f, 246.44f},
       {382.0f, 315.32f}, {461.07f, 247.02f}, 40, {1, 5}},
      {2, 7, 2, {236.16f, 347.02f}, 0, {1, 1}, {133.33f, 321.9f}, {214.2f, 374.81f},
       {318.03f, 340.87f}, {231.17f, 334.9f}, 0, {1, 5}},
      {2, 21, 1, {386.16f, 597.02f}, 90, {1, 1}, {383.17f, 505.18f}, {380.17f, 603.01f},
       {381.17f, 680.89f}, {382.17f, 609}, -90, {1, 5}},
      {3, 5, 2, {286.16f, 497.02f}, 50, {1, 1}, {219.27f, 556.93f}, {301.14f, 514},
       {331.09f, 418.15f}, {291.15f, 493.03f}, 50, {1, 5}},
      {3, 8, 2, {286.16f, 447.02f}, -90, {1, 1}, {301.14f, 356.26f}, {261.2f, 439.12f},
       {293.15f, 534.96f}, {284.16f, 433.13f}, 90, {1, 5}},
      {4, 1, 1, {513.79f, 643.78f}, -130, {1, 1}, {447.89f, 720.66f}, {499.81f, 655.76f},
       {569.69f, 574.9f}, {513.79f, 643.78f}, -130, {1, 1}},
      {4, 10, 4, {354.97f, 672.98f}, 0, {1, -1}, {398.89f, 641.03f}, {307.04f, 664},
       {373.93f, 715.91f}, {354.97f, 668.99f}, 30, {0.5f, 8}},
      {4, 16, 2, {216.16f, 547.02f}, 0, {-1, -1}, {301.64f, 565.91f}, {222.77f, 525.98f},
       {118.94f, 559.92f}, {211.17f, 534.9f}, 0, {0.5f, 5}},
      {4, 20, 2, {316.36f, 802.52f}, 0, {1, 1}, {228.5f, 789.54f}, {303.38f, 828.48f},
       {410.2f, 789.54f}, {300.38f, 802.52f}, 0, {0.5f, 5}},
      {5, 3, 4, {404.97f, 482.98f}, 0, {1, -1}, {448.89f, 451.03f}, {357.04f, 474},
       {423.93f, 525.91f}, {404.97f, 478.99f}, 30, {0.5f, 8}},
      {5, 9, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509}, -90, {0.5f, 8}},
      {6, 12, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509}, -90, {0.5f, 8}},
      {6, 19, 2, {310.12f, 371.23f}, 0, {-1, -1}, {412.95f, 380.22f}, {320.1f, 354.26f},
       {226.26f, 384.21f}, {305.13f, 378.22f}, 0, {0.5f, 5}},
      {7, 5, 4, {204.97f, 572.98f}, 0, {1, -1}, {248.89f, 541.03f}, {157.04f, 564},
       {223.93f, 615.91f}, {204.97f, 568.99f}, 30, {0.5f, 8}},
      {7, 18, 1, {322.1f, 319.32f}, -40, {1, 1}, {393.98f, 387.2f}, {321.1f, 319.32f},
       {239.24f, 249.43f}, {322.1f, 319.32f}, -40, {0.5f, 5}},
      {7, 24, 1, {422.1f, 319.32f}, -40, {-1, 1}, {339.24f, 249.43f}, {421.1f, 319.32f},
       {493.98f, 387.2f}, {422.1f, 319.32f}, -40, {0.5f, 5}},
      {7, 27, 4, {504.97f, 572.98f}, 0, {1, -1}, {548.89f, 541.03f}, {457.04f, 564},
       {523.93f, 615.91f}, {504.97f, 568.99f}, 30, {0.5f, 8}},
      {8, 1, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509.0f}, -90, {1, 1}},
      {8, 4, 4, {404.97f, 522.98f}, 0, {1, -1}, {448.89f, 491.03f}, {357.04f, 514.0f},
       {423.93f, 565.91f}, {404.97f, 518.99f}, 30, {0.5f, 8}},
      {8, 7, 2, {241.07f, 397.02f}, 0, {-1, 1}, {338.91f, 371.23f}, {261.04f, 418.15f},
       {150.22f, 384.21f}, {249.06f, 392.2f}, 0, {0.5f, 5}},
      {8, 10, 4, {304.97f, 472.98f}, 0, {1, -1}, {348.89f, 441.03f}, {257.04f, 464.0f},
       {323.93f, 515.91f}, {304.97f, 468.99f}, 30, {0.5f, 8}},
      {8, 19, 2, {541.07f, 397.02f}, 0, {1, 1}, {450.22f, 384.21f}, {561.04f, 418.15f},
       {638.91f, 371.23f}, {549.06f, 392.2f}, 0, {0.5f, 5}},
      {8, 22, 4, {504.97f, 472.98f}, 0, {1, -1}, {548.89f, 441.03f}, {457.04f, 464.0f},
       {523.93f, 515.91f}, {504.97f, 468.99f}, 30, {0.5f, 8}},
      {8, 31, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509.0f}, -90,
       {0.5f, 8}},
      {9, 2, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509.0f}, -90, {1, 1}},
      {9, 14, 4, {404.97f, 522.98f}, 0, {1, -1}, {448.89f, 491.03f}, {357.04f, 514.0f},
       {423.93f, 565.91f}, {404.97f, 518.99f}, 30, {0.5f, 8}},
      {10, 5, 1, {386.16f, 497.02f}, -90, {1, 1}, v[0], v[1], v[2], {382.17f, 509.0f}, -90,
       {0.5f, 8}},
      {10, 8, 2, {236.16f, 397.02f}, 0, {-1, 1}, {318.03f, 390.87f}, {214.2f, 424.81f},
       {133.33f, 371.9f}, {231.17f, 384.9f}, 0, {0.5f, 5}},
      {10, 9, 4, {204.97f, 502.98f}, 0, {1, -1}, {248.89f, 471.03f}, {157.04f, 494.0f},
       {223.93f, 545.91f}, {204.97f, 498.99f}, 30, {0.5f, 8}},
      {10, 16, 4, {604.97f, 502.98f}, 0, {1, -1}, {648.89f, 471.03f}, {557.04f, 494.0f},
       {623.93f, 545.91f}, {604.97f, 498.99f}, 30, {0.5f, 8}},
  };
  // clang-format on

  for (const GuideRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design) + " step " + std::to_string(row.step));
    const HairStep& s = *hairDesignData(row.design).step(row.step);
    // The guide is compared for stroke steps alone. A failed ASSERT ends the whole test, so the
    // rows after it go unchecked until the step's kind is put right.
    ASSERT_EQ(s.kind, StepKind::Stroke);
    EXPECT_EQ(s.guide.arrow, row.arrow);
    expectNear(s.guide.arrowAt.position, row.arrowAt, "arrow");
    EXPECT_FLOAT_EQ(s.guide.arrowAt.rotation, row.arrowRotation);
    expectNear(s.guide.arrowAt.scale, row.arrowScale, "arrow scale");
    expectNear(s.guide.start, row.start, "start");
    expectNear(s.guide.middle, row.middle, "middle");
    expectNear(s.guide.end, row.end, "end");
    expectNear(s.guide.strip.position, row.strip, "strip");
    EXPECT_FLOAT_EQ(s.guide.strip.rotation, row.stripRotation);
    expectNear(s.guide.strip.scale, row.stripScale, "strip scale");
  }
}

struct ToolRow {
  // A targetSprite or ghost of -1 means the use has none. Rows with a target sprite leave `target`
  // empty and fill targetSpriteAt; the others do the reverse.
  int design, step, id, counterIs, targetSprite;
  Vec2 target, targetSpriteAt;
  int ghost;
  Vec2 ghostAt;
  float ghostRotation;
};

TEST(DesignSheets, ToolRows) {
  // clang-format off
  const ToolRow rows[] = {
      {1, 8, 1, 0, 0, {}, {173.35f, 212.49f}, -1, {}, 0},
      {1, 16, 2, 0, 1, {}, {567.7f, 253.42f}, -1, {}, 0},
      {1, 18, 3, 18, -1, {233.25f, 557.92f}, {}, 0, {199.3f, 629.81f}, -30},
      {1, 20, 4, 20, -1, {527.76f, 574.9f}, {}, 1, {552.72f, 632.8f}, 30},
      {2, 16, 2, 0, 1, {}, {567.7f, 253.42f}, -1, {}, 0},
      {2, 18, 3, 0, -1, {383, 444.11f}, {}, -1, {}, 0},
      {2, 22, 6, 22, -1, {424.93f, 639.79f}, {}, 2, {424.93f, 639.79f}, 30},
      {2, 24, 4, 24, -1, {231.25f, 658.76f}, {}, 0, {231.25f, 658.76f}, -30},
      {3, 2, 1, 0, -1, {384, 508.01f}, {}, -1, {}, 0},
      {3, 10, 2, 0, -1, {386, 602.85f}, {}, 0, {386, 602.85f}, 0},
      {4, 2, 1, 0, -1, {379.01f, 681.72f}, {}, -1, {}, 0},
      {4, 21, 2, 0, -1, {459.87f, 866.42f}, {}, 0, {459.87f, 866.42f}, 0},
      {5, 10, 2, 10, -1, {375.01f, 484.05f}, {}, -1, {}, 0},
      {5, 20, 3, 20, -1, {369.02f, 213.49f}, {}, -1, {}, 0},
      {6, 7, 3, 7, -1, {380.01f, 518.99f}, {}, -1, {}, 0},
      // The ghost stands 56 points above the point the pin is dropped on.
      {6, 21, 1, 0, -1, {424.93f, 578.89f}, {}, 0, {424.93f, 634.8f}, 0},
      {7, 9, 4, 9, -1, {395.98f, 565.91f}, {}, -1, {}, 0},
      {7, 31, 1, 31, -1, {510.79f, 815.5f}, {}, 0, {510.79f, 815.5f}, 0},
      {7, 33, 2, 0, -1, {249.22f, 794.54f}, {}, 1, {249.22f, 794.54f}, 0},
      {8, 2, 1, 2, -1, {383, 524.98f}, {}, -1, {}, 0},
      {9, 11, 1, 0, -1, {406.96f, 765.58f}, {}, 0, {406.96f, 765.58f}, 0},
      {9, 15, 2, 0, -1, {314.11f, 605.85f}, {}, 1, {314.11f, 605.85f}, 0},
      {10, 2, 3, 2, -1, {383, 524.98f}, {}, -1, {}, 0},
      {10, 13, 1, 0, -1, {453.88f, 609.84f}, {}, 0, {453.88f, 609.84f}, 0},
      {10, 19, 2, 0, -1, {305.13f, 605.85f}, {}, 1, {305.13f, 605.85f}, 0},
  };
  // clang-format on

  for (const ToolRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design) + " step " + std::to_string(row.step));
    const HairDesignData& d = hairDesignData(row.design);
    // The use is looked up by step, through the same matching as the table tests, so a row does
    // not depend on the order of d.uses.
    const auto uses = usesAt(d, row.step);
    ASSERT_EQ(uses.size(), 1u);
    const ToolUse& use = *uses.front();
    EXPECT_EQ(use.id, row.id);
    EXPECT_EQ(use.counterIs, row.counterIs);
    EXPECT_EQ(use.targetSprite, row.targetSprite);
    // A use aimed at a sprite takes its place from that sprite's position, and one without a
    // sprite from its own targetPoint. In both cases the hint must point at the same spot.
    if (row.targetSprite >= 0) {
      expectNear(d.targets[static_cast<size_t>(row.targetSprite)].position, row.targetSpriteAt,
                 "target sprite");
      expectNear(use.hintPoint, row.targetSpriteAt, "hint");
    } else {
      expectNear(use.targetPoint, row.target, "target");
      expectNear(use.hintPoint, row.target, "hint");
    }
    EXPECT_EQ(use.ghost, row.ghost);
    // The ghost has its own expected position because it need not match the drop point: in design
    // 6 at step 21 it stands at y 634.8 while the target is at 578.89.
    if (row.ghost >= 0) {
      expectNear(d.ghosts[static_cast<size_t>(row.ghost)].position, row.ghostAt, "ghost");
      EXPECT_FLOAT_EQ(d.ghosts[static_cast<size_t>(row.ghost)].rotation, row.ghostRotation);
    }
  }
}

struct PolicyRow {
  // `bound` is compared with traceBound and may be smaller than `finish`: design 10 finishes at
  // step 20 with a bound of 19, which works because its last stroke does not come after step 19.
  int design, finish, bound;
  ReleaseRule release;
  IdleRule idle;
  PickerTarget picker;
  std::set<int> silent;
  Vec2 body, hair, comb, combGlide;
  float combRotation;
  int arrows, dots;
  float bodyScaleX;
};

TEST(DesignSheets, PolicyAndLayoutRows) {
  // Comb positions shared by several designs, named along with the rule values below to keep the
  // rows short.
  const Vec2 combHigh{393.15f, 698.66f};
  const Vec2 combRight{400.97f, 762.59f};
  constexpr auto kReset = ReleaseRule::Reset;
  constexpr auto kKeep = ReleaseRule::Keep;
  constexpr auto kAny = IdleRule::StartMoveEnd;
  constexpr auto kStart = IdleRule::StartOnly;
  constexpr auto kPicker = PickerTarget::Picker;
  constexpr auto kLoading = PickerTarget::Loading;
  // clang-format off
  const PolicyRow rows[] = {
      // design, finish, bound, rules, silent steps, body, hair, comb, glide, comb
      // rotation, arrows, dots, body x scale
      {1, 21, 19, kReset, kAny, kPicker, {1, 19}, {382, 488.98f}, {379.01f, 478.06f},
       {293.15f, 698.66f}, {285.16f, 263.41f}, 25, 3, 3, 0.97f},
      {2, 27, 39, kKeep, kAny, kPicker, {1, 19}, {384, 494.98f}, {379.01f, 478.06f},
       {293.15f, 698.66f}, {285.16f, 263.41f}, 25, 3, 3, 1},
      {3, 11, 19, kKeep, kAny, kPicker, {1}, {384, 487.98f}, {387.99f, 560.92f}, combHigh,
       {385.16f, 263.41f}, 25, 3, 3, 0.97f},
      {4, 22, 39, kKeep, kAny, kPicker, {1, 19}, {384, 494.98f}, {341.07f, 499.02f}, combRight,
       {569.69f, 574.9f}, -20, 4, 4, 1},
      {5, 21, 39, kKeep, kAny, kPicker, {1, 19}, {384, 490.98f}, {379.01f, 557.92f}, combHigh,
       {385.16f, 263.41f}, 25, 4, 4, 0.97f},
      {6, 22, 39, kKeep, kAny, kPicker, {1, 19}, {384, 494.98f}, {385, 515.99f}, combRight,
       {569.69f, 574.9f}, -20, 4, 4, 1},
      {7, 34, 39, kKeep, kStart, kPicker, {1, 19}, {384, 494.98f}, {378.01f, 510.03f}, combRight,
       {569.69f, 574.9f}, -20, 4, 4, 1},
      {8, 34, 39, kKeep, kAny, kPicker, {1, 19}, {384, 494.98f}, {379.01f, 478.06f}, combHigh,
       {383.17f, 405.18f}, 25, 4, 4, 1},
      {9, 16, 19, kKeep, kAny, kLoading, {1}, {384, 490.98f}, {385, 579.93f}, combHigh,
       {383.17f, 405.18f}, 25, 4, 4, 0.97f},
      {10, 20, 19, kKeep, kAny, kPicker, {1, 19}, {384, 494.98f}, {379.01f, 478.06f}, combHigh,
       {385.16f, 263.41f}, 25, 4, 3, 1},
  };
  // clang-format on

  for (const PolicyRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design));
    const HairDesignData& d = hairDesignData(row.design);
    EXPECT_EQ(d.finishStep, row.finish);
    EXPECT_EQ(d.traceBound, row.bound);
    EXPECT_EQ(d.release, row.release);
    EXPECT_EQ(d.idle, row.idle);
    EXPECT_EQ(d.pickerTarget, row.picker);
    // Gathers the steps without praise over the whole run and compares the full set, so a step
    // that wrongly falls silent fails just as one that wrongly speaks.
    std::set<int> silent;
    for (int n = 1; n <= d.finishStep; ++n)
      if (!d.step(n)->praise) silent.insert(n);
    EXPECT_EQ(silent, row.silent);
    expectNear(d.bodyPosition, row.body, "body");
    expectNear(d.hairPosition, row.hair, "hair");
    expectNear(d.comb.position, row.comb, "comb");
    EXPECT_FLOAT_EQ(d.comb.rotation, row.combRotation);
    expectNear(d.combGlide, row.combGlide, "comb glide");
    EXPECT_EQ(d.arrows, row.arrows);
    EXPECT_EQ(d.dots, row.dots);
    EXPECT_FLOAT_EQ(d.bodyScaleX, row.bodyScaleX);
  }
}

// The next steps are one past the tool steps, so 3, 10, 17, 32 and 34 belong to placements at
// steps 2, 9, 16, 31 and 33. The last of them, 34, is the design's finish.
TEST(DesignSheets, DesignSevensPlacementsLeadToItsFiveNextSteps) {
  std::vector<int> next;
  for (const ToolUse& use : hairDesign7Data().uses) next.push_back(use.nextStep);
  // Sorted so that the order of the uses in the table does not matter.
  std::sort(next.begin(), next.end());
  EXPECT_EQ(next, (std::vector<int>{3, 10, 17, 32, 34}));
}

TEST(DesignSheets, OnlyDesignNinesPinsAskForFullOpacity) {
  // The flag is compared with `design == 9`, so it must be set on each of design 9's uses and
  // clear on those of the other designs.
  for (int design = 1; design <= kDesignCount; ++design)
    for (const ToolUse& use : hairDesignData(design).uses)
      EXPECT_EQ(use.onlyOpaque, design == 9) << "design " << design << " tool " << use.id;
}

TEST(DesignSheets, DesignTensBandGoesBackBesideThePlate) {
  const HairDesignData& d = hairDesign10Data();
  // The band is the tool at index 2, so reordering design 10's tools breaks this test. Its two
  // spots differ: plateSpot is the common kPlateSpot, while returnSpot lies elsewhere.
  expectNear(d.tools[2].returnSpot, {148.39f, 415.16f}, "band");
  expectNear(d.tools[2].plateSpot, kPlateSpot, "band");
  // In designs 1 to 9 the tools return to the common plate spot. Design 10 is left out of the loop
  // because of its band.
  for (int design = 1; design <= 9; ++design)
    for (const ToolSprite& tool : hairDesignData(design).tools)
      expectNear(tool.returnSpot, kPlateSpot, tool.file);
}

TEST(DesignSheets, AnUnknownDesignFallsBackToTheFirst) {
  // Covers zero, a negative number and one just past the ten designs; an eleventh design would
  // need a higher number here.
  for (int design : {0, -3, 11}) {
    EXPECT_FALSE(hasHairDesign(design));
    // Compares addresses, so the fallback must hand back design 1's own table and not an equal
    // copy. A caller with a bad number still gets a playable design, and has to ask hasHairDesign
    // to tell the difference.
    EXPECT_EQ(&hairDesignData(design), &hairDesign1Data());
  }
}

}  // namespace
}  // namespace hairstyle_test
