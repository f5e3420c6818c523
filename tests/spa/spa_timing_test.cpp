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

}  // namespace
}  // namespace spa_test
