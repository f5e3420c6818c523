// Where the salon's tall layout puts its background: the layer lifted by
// `I5_Height` and squashed to 0.8, the background stretched to 1.3 within it.
// Its bottom edge then stands 23.5 points above the screen's, and the panel
// does not reach below it: the strip under it shows the clear colour.

#include <filesystem>

#include "engine/render/texture.h"
#include "engine/scene/menu.h"
#include "salon_test_support.h"

namespace salon_test {
namespace {

using HairSalonLayout = SalonTest;

const engine::Sprite* spriteOf(const engine::Node& parent, const std::string& file) {
  for (const engine::Node* child : parent.getChildren()) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
    if (sprite && sprite->getTexture() &&
        std::filesystem::path(sprite->getTexture()->getPath()).filename() == file)
      return sprite;
  }
  return nullptr;
}

engine::Rect worldBox(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  return node.getNodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
}

TEST_F(HairSalonLayout, TheBackgroundEndsAStripAboveTheBottomEdgeWhereTheLayoutPutsIt) {
  const engine::Sprite* background = spriteOf(salon(), "Hair_Zazova_Background_i-pad.png");
  ASSERT_NE(background, nullptr);
  // 44 + 512 - 0.8 x 1.3 x 512: the layer's and the background's scales as given.
  EXPECT_NEAR(worldBox(*background).minY(), 44 + 512 - 0.8 * 1.3 * 512, 0.01);
  const engine::Sprite* panel = spriteOf(salon(), "HS_Panel.png");
  ASSERT_NE(panel, nullptr);
  EXPECT_GT(worldBox(*panel).minY(), worldBox(*background).minY());
}

}  // namespace
}  // namespace salon_test
