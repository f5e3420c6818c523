/*
 * Checks that applyTallLayout changes scales only while the global isIphone5 is set.
 */
#include "toolkit/tall_layout.h"

#include <gtest/gtest.h>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game_state/globals.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

class TallLayoutTest : public ToolkitTest {
 protected:
  // The flag is global, so it is put back here even when a test fails, or later tests would run in
  // the tall layout.
  ~TallLayoutTest() override { isIphone5 = false; }
};

TEST_F(TallLayoutTest, SquashesTheLayerAndStretchesTheBackgroundOnTheTallLayoutOnly) {
  engine::Layer* layer = this->layer();
  engine::Sprite* background = engine::Sprite::create();
  layer->addChild(background);
  isIphone5 = false;
  applyTallLayout(*layer, background);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 1);
  EXPECT_FLOAT_EQ(background->getScaleY(), 1);

  isIphone5 = true;
  applyTallLayout(*layer, background);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 0.8f);
  EXPECT_FLOAT_EQ(background->getScaleY(), 1.3f);
  EXPECT_FLOAT_EQ(layer->getScaleX(), 1) << "the width stays";

  // The factor replaces the earlier scale: 0.85 after 0.8 gives 0.85, not 0.68. A null background
  // is allowed.
  applyTallLayout(*layer, nullptr, 0.85f);
  EXPECT_FLOAT_EQ(layer->getScaleY(), 0.85f) << "a scene may squash by its own factor";
}

}  // namespace
}  // namespace toolkit_testing
