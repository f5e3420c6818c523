/*
 * Checks the tattoo levels' arithmetic with tables of inputs and expected results, without
 * starting a scene: how the dirt darkens, and how colour pages map to arrows and thumbs.
 */
#include <gtest/gtest.h>

#include "activities/piercing_tattoo_outfit/tattoo_config.h"
#include "activities/piercing_tattoo_outfit/tattoo_rules.h"

namespace {

TEST(TattooRules, TheDirtDarkensByStepsAndStopsAtFull) {
  struct Case {
    int before, after;
    bool clean;
  };
  // Each rub adds 35 and counts as clean from 230 up; 245 would reach 280 and is capped at 255.
  const Case cases[] = {{0, 35, false},   {175, 210, false}, {194, 229, false}, {195, 230, true},
                        {210, 245, true}, {245, 255, true},  {255, 255, true}};
  for (const Case& c : cases) {
    const tattoo::DirtRub rub = tattoo::rubDirt(uint8_t(c.before));
    EXPECT_EQ(rub.opacity, c.after) << c.before;
    EXPECT_EQ(rub.clean, c.clean) << c.before;
  }
}

TEST(TattooRules, ColourPagesDimTheArrowThatWouldLeaveThem) {
  struct Case {
    int page;
    int previous, next, first;
  };
  // Pages outside 0 to 2 are clamped: -1 reads as 0, and 3 as 2.
  const Case cases[] = {
      {0, 255, 150, 1}, {1, 255, 255, 4}, {2, 150, 255, 7}, {-1, 255, 150, 1}, {3, 150, 255, 7}};
  for (const Case& c : cases) {
    const tattoo::ColourPageView view = tattoo::colourPageView(c.page);
    EXPECT_EQ(view.previousArrow, c.previous) << c.page;
    EXPECT_EQ(view.nextArrow, c.next) << c.page;
    EXPECT_EQ(view.firstThumb, c.first) << c.page;
  }
  for (int thumb = 1; thumb <= tattoo::kColourCount; ++thumb)
    EXPECT_EQ(tattoo::colourSpot(thumb), (thumb - 1) % 3) << thumb;
}

}  // namespace
