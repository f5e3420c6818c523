/*
 * Checks that the loading overlay is added once, spins and goes away, with one layer carried
 * through the whole sequence; a second add, a second remove and a null parent are tried too.
 */
#include <gtest/gtest.h>

#include "toolkit/loading_overlay.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

class LoadingOverlayTest : public ToolkitTest {};

TEST_F(LoadingOverlayTest, OneOverlaySpinsOnTopUntilRemoved) {
  AddLoadingScreen(layer());
  AddLoadingScreen(layer());
  ASSERT_EQ(layer()->getChildrenCount(), 1u);
  engine::Node* overlay = layer()->getChildByTag(kLoadingOverlayTag);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getPosition(), engine::Vec2(384, 512));
  EXPECT_EQ(overlay->getLocalZOrder(), kLoadingOverlayZOrder);
  ASSERT_EQ(overlay->getChildrenCount(), 1u);
  engine::Node* spinner = overlay->getChildren()[0];
  runFor(0.25f);
  // 90 degrees in 0.25 s is one full turn a second.
  EXPECT_NEAR(spinner->getRotation(), 90, 0.5f);
  RemoveLoadingScreen(layer());
  EXPECT_EQ(layer()->getChildrenCount(), 0u);
  RemoveLoadingScreen(layer());
  AddLoadingScreen(nullptr);
}

}  // namespace
}  // namespace toolkit_testing
