// Each traced hairstyle played through: chosen in the picker, every stroke
// traced along its live guide, every tool dropped, up to the well-done popup.
#include <numeric>

#include "hairstyle_test_support.h"
#include "shell/well_done_popup.h"
#include "toolkit/hint_animation.h"

namespace hairstyle_test {
namespace {

using hairstyles::StepKind;

struct DesignRun {
  friend void PrintTo(const DesignRun& run, std::ostream* out) { *out << "design " << run.design; }

  int design;
  std::vector<int> pictures;  // the hair picture each step 1 to the finish shows
  std::vector<int> ghosts;    // the placed-pin ghosts shown at the end
  WellDonePopup** popup;
};

std::vector<int> ownPictures(int steps) {
  std::vector<int> pictures(static_cast<size_t>(steps));
  std::iota(pictures.begin(), pictures.end(), 1);
  return pictures;
}

// Each step's own picture, but for the steps that show another.
std::vector<int> pictures(int steps, std::initializer_list<std::pair<int, int>> shown) {
  std::vector<int> all = ownPictures(steps);
  for (const auto& [step, picture] : shown) all[static_cast<size_t>(step - 1)] = picture;
  return all;
}

std::string hairName(int design, int picture) {
  return "Hair_Design" + std::to_string(design) + "_" + std::to_string(picture) + ".png";
}

class DesignPlayTest : public HairstyleTest, public ::testing::WithParamInterface<DesignRun> {
 protected:
  // Picker, page buttons up to the design's page, its thumbnail.
  void enterThroughPicker(int designNumber) {
    start(HairSelection::createScene());
    h.runFor(1.1f);
    const int page = (designNumber - 1) / HairSelection::kSlots;
    const int slot = (designNumber - 1) % HairSelection::kSlots + 1;
    for (int p = 0; p < page; ++p) {
      h.tapNode(h.find<HairSelection>()->nextButton());
      h.runFor(1.1f);
    }
    h.tapNode(h.find<HairSelection>()->slot(slot));
    h.runFor(1.6f);   // the burst, then the iris
    h.runFor(1.05f);  // the design's own entry lock
  }
};

TEST_P(DesignPlayTest, FromThePickerToTheWellDonePopup) {
  const DesignRun& run = GetParam();
  enterThroughPicker(run.design);
  EXPECT_EQ(WhichHairStyle, run.design);
  ASSERT_NE(design(), nullptr);
  ASSERT_EQ(design()->data().number, run.design);
  EXPECT_TRUE(h.played("A good hair style can change complete look.mp3"));
  const std::vector<std::string> views = h.screenViews();
  EXPECT_NE(std::find(views.begin(), views.end(), "Brindlemoor : HairSelection"), views.end());
  EXPECT_EQ(views.back(), "Brindlemoor : HairDesign" + std::to_string(run.design));
  h.clearRecords();

  const int finishStep = design()->data().finishStep;
  std::vector<std::string> seen;
  int strokes = 0;
  int tools = 0;
  for (int step = 1; step < finishStep; ++step) {
    ASSERT_EQ(st().stepCounter, step);
    seen.push_back(hairPicture());
    if (design()->data().step(step)->kind == StepKind::Stroke) {
      traceGuide();
      ASSERT_EQ(st().stepCounter, step + 1) << "stroke of step " << step;
      if (step == 1) {
        h.runFor(0.5f);
        EXPECT_NE(design()->comb()->getPosition(), hairstyles::kParked) << "the comb glides";
      }
      h.runFor(0.95f);
      ++strokes;
    } else {
      h.runFor(0.35f);
      const int tool = offeredTool();
      ASSERT_GE(tool, 0) << "no tool on the plate at step " << step;
      dropTool(tool, targetOf(tool, step));
      ASSERT_EQ(st().stepCounter, step + 1) << "tool of step " << step;
      EXPECT_EQ(design()->tool(tool)->getPosition(), hairstyles::kParked);
      h.step(2);
      ++tools;
    }
  }
  ASSERT_EQ(st().stepCounter, finishStep);
  seen.push_back(hairPicture());

  std::vector<std::string> expected;
  for (int picture : run.pictures) expected.push_back(hairName(run.design, picture));
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(design()->comb()->getPosition(), hairstyles::kParked);
  for (size_t g = 0; g < design()->data().ghosts.size(); ++g) {
    const bool shown =
        std::find(run.ghosts.begin(), run.ghosts.end(), static_cast<int>(g)) != run.ghosts.end();
    EXPECT_EQ(design()->ghost(static_cast<int>(g))->getOpacity(), shown ? 255 : 0) << "ghost " << g;
  }
  for (size_t t = 0; t < design()->data().tools.size(); ++t)
    EXPECT_EQ(design()->tool(static_cast<int>(t))->getPosition(), hairstyles::kParked);

  // A placement that leads straight to the finish has its burst overtaken by
  // the finish's (one burst pending per particle layer).
  const bool toolLast = design()->data().step(finishStep - 1)->kind == StepKind::Tool;
  EXPECT_EQ(count("PARTICLE 1.mp3"), strokes + tools - (toolLast ? 1 : 0));
  EXPECT_TRUE(h.played("pencil.mp3"));
  EXPECT_FALSE(h.played("incorrect.mp3"));
  EXPECT_TRUE(h.played("Wow! a wonderful hairstyle is ready.mp3"));
  EXPECT_EQ(*run.popup, nullptr);
  h.runFor(0.1f);
  EXPECT_TRUE(h.played("Finish Particle.mp3"));

  h.runFor(2);
  ASSERT_NE(*run.popup, nullptr);
  EXPECT_EQ(*run.popup, design()->popup());
  EXPECT_EQ((*run.popup)->getParent(), design());
  EXPECT_EQ((*run.popup)->getLocalZOrder(), 1000);
  EXPECT_TRUE(popup_open);
  // Touches stay with the popup now.
  const int counter = st().stepCounter;
  traceGuide();
  EXPECT_EQ(st().stepCounter, counter);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, DesignPlayTest,
    ::testing::Values(
        // Design 1's step 19 keeps picture 18; step 20 shows 19 to the end.
        DesignRun{1, pictures(21, {{19, 18}, {20, 19}, {21, 19}}), {0, 1}, &WD_Obj10_1},
        DesignRun{2,
                  pictures(27, {{23, 22}, {24, 23}, {25, 23}, {26, 24}, {27, 24}}),
                  {0, 1, 2},
                  &WD_Obj10_2},
        DesignRun{3, pictures(11, {{11, 10}}), {0}, &WD_Obj10_3},
        DesignRun{4, pictures(22, {{22, 21}}), {0}, &WD_Obj10_4},
        DesignRun{5, ownPictures(21), {}, &WD_Obj10_5},
        DesignRun{6, pictures(22, {{22, 21}}), {0}, &WD_Obj10_6},
        DesignRun{7, pictures(34, {{32, 31}, {33, 32}, {34, 32}}), {0, 1}, &WD_Obj10_7},
        DesignRun{8, ownPictures(34), {}, &WD_Obj10_8},
        DesignRun{9, pictures(16, {{12, 11}, {16, 15}}), {0, 1}, &WD_Obj10_9},
        DesignRun{
            10, pictures(20, {{14, 13}, {18, 17}, {19, 18}, {20, 18}}), {0, 1}, &WD_Obj10_10}),
    [](const auto& info) { return "Design" + std::to_string(info.param.design); });

}  // namespace
}  // namespace hairstyle_test
