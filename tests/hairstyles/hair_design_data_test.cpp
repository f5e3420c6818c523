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

std::vector<int> builtDesigns() {
  std::vector<int> designs;
  for (int d = 1; d <= kDesignCount; ++d)
    if (hasHairDesign(d)) designs.push_back(d);
  return designs;
}

// The uses whose pick can pass while step `step` offers its tool.
std::vector<const ToolUse*> usesAt(const HairDesignData& data, int step) {
  std::vector<const ToolUse*> found;
  const HairStep* s = data.step(step);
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

class DesignTableTest : public ::testing::TestWithParam<int> {
 protected:
  const HairDesignData& data() const { return hairDesignData(GetParam()); }
};

TEST_P(DesignTableTest, StepsRunFromOneToTheFinish) {
  const HairDesignData& d = data();
  EXPECT_EQ(d.number, GetParam());
  EXPECT_EQ(std::string(d.screenName), "Brindlemoor : HairDesign" + std::to_string(GetParam()));
  EXPECT_EQ(d.hairPicture(3), "Hair_Design" + std::to_string(GetParam()) + "_3.png");
  ASSERT_EQ(static_cast<int>(d.steps.size()), d.finishStep);
  for (int n = 1; n <= d.finishStep; ++n)
    EXPECT_EQ(d.step(n)->kind == StepKind::Finish, n == d.finishStep) << "step " << n;
  EXPECT_EQ(d.step(0), nullptr);
  EXPECT_EQ(d.step(d.finishStep + 1), nullptr);
  EXPECT_FALSE(d.step(1)->praise);
  EXPECT_EQ(d.step(1)->kind, StepKind::Stroke);
  EXPECT_EQ(d.step(1)->images, std::vector<int>{1});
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
    const int armed = n % 2 == 1 ? n : n + 1;
    EXPECT_LE(armed, d.traceBound);
    EXPECT_TRUE(s.guide.arrow >= 1 && s.guide.arrow <= d.arrows);
    EXPECT_NE(s.guide.start, s.guide.middle);
    EXPECT_NE(s.guide.middle, s.guide.end);
    EXPECT_NE(s.guide.start, s.guide.end);
    for (Vec2 scale : {s.guide.strip.scale, s.guide.arrowAt.scale})
      EXPECT_TRUE(scale.x != 0 && scale.y != 0);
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
    ASSERT_TRUE(d.step(n)->tool >= 0 && d.step(n)->tool < static_cast<int>(d.tools.size()));
    const auto uses = usesAt(d, n);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses.front()->nextStep, n + 1);
    reached.insert(uses.front());
  }
  EXPECT_EQ(reached.size(), d.uses.size());
  std::set<int> ids;
  for (const ToolUse& use : d.uses) {
    EXPECT_TRUE(ids.insert(use.id).second) << "tool id " << use.id << " twice";
    EXPECT_NE(use.id, 0);
    EXPECT_LT(use.targetSprite, static_cast<int>(d.targets.size()));
    EXPECT_LT(use.ghost, static_cast<int>(d.ghosts.size()));
  }
}

TEST_P(DesignTableTest, TheSceneMakesEachItemOnce) {
  const HairDesignData& d = data();
  std::map<ItemKind, std::multiset<int>> made;
  for (const SceneItem& item : d.sceneOrder) made[item.kind].insert(item.index);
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
  EXPECT_TRUE(d.dots >= 3 && d.dots <= d.arrows);
}

INSTANTIATE_TEST_SUITE_P(Designs, DesignTableTest, ::testing::ValuesIn(builtDesigns()),
                         [](const auto& info) { return "Design" + std::to_string(info.param); });

// --- rows from the sheets ------------------------------------------------------

struct GuideRow {
  int design, step, arrow;
  Vec2 arrowAt, arrowScale, start, middle, end, strip;
  float stripRotation;
  Vec2 stripScale;
};

TEST(DesignSheets, GuideRows) {
  const GuideRow rows[] = {
      {1,
       1,
       1,
       {286.16f, 497.02f},
       {1, 1},
       {281.17f, 580.89f},
       {280.17f, 503.01f},
       {283.17f, 405.18f},
       {282.17f, 509.0f},
       -90,
       {1, 1}},
      {1,
       7,
       2,
       {341.07f, 397.02f},
       {-1, 1},
       {438.91f, 371.23f},
       {361.04f, 418.15f},
       {250.22f, 384.21f},
       {349.06f, 392.2f},
       0,
       {1, 5}},
      {1,
       9,
       1,
       {506.16f, 497.02f},
       {1, 1},
       {501.17f, 580.89f},
       {500.17f, 503.01f},
       {503.17f, 405.18f},
       {502.17f, 509.0f},
       -90,
       {1, 5}},
      {1,
       17,
       1,
       {461.07f, 247.02f},
       {1, -1},
       {530.76f, 184.54f},
       {455.88f, 246.44f},
       {382.0f, 315.32f},
       {461.07f, 247.02f},
       40,
       {1, 5}},
      {8,
       1,
       1,
       {386.16f, 497.02f},
       {1, 1},
       {381.17f, 580.89f},
       {380.17f, 503.01f},
       {383.17f, 405.18f},
       {382.17f, 509.0f},
       -90,
       {1, 1}},
      {8,
       4,
       4,
       {404.97f, 522.98f},
       {1, -1},
       {448.89f, 491.03f},
       {357.04f, 514.0f},
       {423.93f, 565.91f},
       {404.97f, 518.99f},
       30,
       {0.5f, 8}},
      {8,
       7,
       2,
       {241.07f, 397.02f},
       {-1, 1},
       {338.91f, 371.23f},
       {261.04f, 418.15f},
       {150.22f, 384.21f},
       {249.06f, 392.2f},
       0,
       {0.5f, 5}},
      {8,
       10,
       4,
       {304.97f, 472.98f},
       {1, -1},
       {348.89f, 441.03f},
       {257.04f, 464.0f},
       {323.93f, 515.91f},
       {304.97f, 468.99f},
       30,
       {0.5f, 8}},
      {8,
       19,
       2,
       {541.07f, 397.02f},
       {1, 1},
       {450.22f, 384.21f},
       {561.04f, 418.15f},
       {638.91f, 371.23f},
       {549.06f, 392.2f},
       0,
       {0.5f, 5}},
      {8,
       22,
       4,
       {504.97f, 472.98f},
       {1, -1},
       {548.89f, 441.03f},
       {457.04f, 464.0f},
       {523.93f, 515.91f},
       {504.97f, 468.99f},
       30,
       {0.5f, 8}},
      {8,
       31,
       1,
       {386.16f, 497.02f},
       {1, 1},
       {381.17f, 580.89f},
       {380.17f, 503.01f},
       {383.17f, 405.18f},
       {382.17f, 509.0f},
       -90,
       {0.5f, 8}},
  };
  for (const GuideRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design) + " step " + std::to_string(row.step));
    const HairStep& s = *hairDesignData(row.design).step(row.step);
    ASSERT_EQ(s.kind, StepKind::Stroke);
    EXPECT_EQ(s.guide.arrow, row.arrow);
    expectNear(s.guide.arrowAt.position, row.arrowAt, "arrow");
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
  int design, step, id, counterIs, targetSprite;
  Vec2 target, targetSpriteAt;
  int ghost;
  Vec2 ghostAt;
  float ghostRotation;
};

TEST(DesignSheets, ToolRows) {
  const ToolRow rows[] = {
      {1, 8, 1, 0, 0, {}, {173.35f, 212.49f}, -1, {}, 0},
      {1, 16, 2, 0, 1, {}, {567.7f, 253.42f}, -1, {}, 0},
      {1, 18, 3, 18, -1, {233.25f, 557.92f}, {}, 0, {199.3f, 629.81f}, -30},
      {1, 20, 4, 20, -1, {527.76f, 574.9f}, {}, 1, {552.72f, 632.8f}, 30},
      {8, 2, 1, 2, -1, {383, 524.98f}, {}, -1, {}, 0},
  };
  for (const ToolRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design) + " step " + std::to_string(row.step));
    const HairDesignData& d = hairDesignData(row.design);
    const auto uses = usesAt(d, row.step);
    ASSERT_EQ(uses.size(), 1u);
    const ToolUse& use = *uses.front();
    EXPECT_EQ(use.id, row.id);
    EXPECT_EQ(use.counterIs, row.counterIs);
    EXPECT_EQ(use.targetSprite, row.targetSprite);
    if (row.targetSprite >= 0) {
      expectNear(d.targets[static_cast<size_t>(row.targetSprite)].position, row.targetSpriteAt,
                 "target sprite");
      expectNear(use.hintPoint, row.targetSpriteAt, "hint");
    } else {
      expectNear(use.targetPoint, row.target, "target");
      expectNear(use.hintPoint, row.target, "hint");
    }
    EXPECT_EQ(use.ghost, row.ghost);
    if (row.ghost >= 0) {
      expectNear(d.ghosts[static_cast<size_t>(row.ghost)].position, row.ghostAt, "ghost");
      EXPECT_FLOAT_EQ(d.ghosts[static_cast<size_t>(row.ghost)].rotation, row.ghostRotation);
    }
  }
}

struct PolicyRow {
  int design, finish, bound;
  ReleaseRule release;
  IdleRule idle;
  PickerTarget picker;
  std::set<int> silent;
  Vec2 body, hair, comb, combGlide;
  float combRotation;
  int arrows;
};

TEST(DesignSheets, PolicyAndLayoutRows) {
  const PolicyRow rows[] = {
      {1,
       21,
       19,
       ReleaseRule::Reset,
       IdleRule::StartMoveEnd,
       PickerTarget::Picker,
       {1, 19},
       {382, 488.98f},
       {379.01f, 478.06f},
       {293.15f, 698.66f},
       {285.16f, 263.41f},
       25,
       3},
      {8,
       34,
       39,
       ReleaseRule::Keep,
       IdleRule::StartMoveEnd,
       PickerTarget::Picker,
       {1, 19},
       {384, 494.98f},
       {379.01f, 478.06f},
       {393.15f, 698.66f},
       {383.17f, 405.18f},
       25,
       4},
  };
  for (const PolicyRow& row : rows) {
    SCOPED_TRACE("design " + std::to_string(row.design));
    const HairDesignData& d = hairDesignData(row.design);
    EXPECT_EQ(d.finishStep, row.finish);
    EXPECT_EQ(d.traceBound, row.bound);
    EXPECT_EQ(d.release, row.release);
    EXPECT_EQ(d.idle, row.idle);
    EXPECT_EQ(d.pickerTarget, row.picker);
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
  }
}

TEST(DesignSheets, AnUnknownDesignFallsBackToTheFirst) {
  for (int design : {0, -3, 11}) {
    EXPECT_FALSE(hasHairDesign(design));
    EXPECT_EQ(&hairDesignData(design), &hairDesign1Data());
  }
}

}  // namespace
}  // namespace hairstyle_test
