// The face spa's counts as the level has them: its parts, pimples, hairs,
// drops, coverage dots, masks and pages, each one short of its number and at it.
#include <string>

#include "game_state/globals.h"
#include "spa_test_support.h"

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
  EXPECT_EQ(NextPrevCount, 0) << "the level screen's page for level 2";
  EXPECT_EQ(spa->maskTexture()->getTag(), 1) << "the snapshot is stale at set-up";
}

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

INSTANTIATE_TEST_SUITE_P(
    Edges, SpaShowerEdges,
    ::testing::Values(ShowerEdge{"at y 850, right of x 500", {501, 850}, true, true},
                      ShowerEdge{"at x 500 itself", {500, 900}, true, false},
                      ShowerEdge{"let go at y 400 itself", {300, 400}, false, false},
                      ShowerEdge{"let go above y 400", {300, 410}, false, true}));

}  // namespace
}  // namespace spa_test
