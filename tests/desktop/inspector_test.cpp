// The window's inspection keys, on the home screen played here.
#include "desktop/inspector.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalog/scene_catalog.h"
#include "desktop/game_start.h"
#include "desktop/node_tree.h"
#include "engine/director/director.h"
#include "engine/render/gl_view.h"
#include "engine/scene/label.h"
#include "engine/scene/scene.h"
#include "fresh_game.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// Walks the tree depth first, a node before its children, and keeps the strings of the labels. The
// pointer cast gives null for other nodes, which are passed over while their children are still
// searched.
void collectTexts(const engine::Node& node, std::vector<std::string>& texts) {
  if (const auto* label = dynamic_cast<const engine::Label*>(&node))
    texts.push_back(label->getString());
  for (const engine::Node* child : node.getChildren()) collectTexts(*child, texts);
}

// Plays the real home screen in a windowless view. The view is a member and so is let go only
// after TearDown, once the director has been reset.
class InspectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("inspector_test_" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    startFreshGame(folder_.string());
    // A quarter of the 768x1024 design size each way. The proportions match, so ShowAll fits the
    // game without bars.
    view_ = engine::HeadlessGLView::create("inspector test", {192, 256});
    ASSERT_TRUE(view_);
    view_->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ShowAll);
    engine::Director::getInstance()->setView(view_.get());
    const std::vector<play::CatalogScene> catalog = play::sceneCatalog();
    startGame(play::findScene(catalog, "Main_Screen"));
    // 70 frames of 1/60 s, a little over a second of game time, pass before a test looks at the
    // screen.
    play(70);
  }
  void TearDown() override {
    endFreshGame();
    fs::remove_all(folder_);
  }

  // Each frame gets the same fixed time step, so what is played does not hang on how fast the
  // machine runs.
  void play(int frames) {
    for (int i = 0; i < frames; ++i) engine::Director::getInstance()->mainLoop(1.0f / 60);
  }
  // A frame as the window plays it: the inspector first.
  void playWith(Inspector& inspector) {
    inspector.beforeFrame();
    play(1);
  }
  // Empty when there is no overlay, as well as when the overlay holds no label.
  std::vector<std::string> overlayTexts() const {
    std::vector<std::string> texts;
    if (engine::Node* overlay = engine::Director::getInstance()->getOverlay())
      collectTexts(*overlay, texts);
    return texts;
  }

  fs::path folder_;
  engine::RefPtr<engine::HeadlessGLView> view_;
};

TEST_F(InspectorTest, StatsShowFramesDrawCallsAndNodesAndGoAwayWhole) {
  engine::Director& director = *engine::Director::getInstance();
  Inspector inspector(*view_);
  // The game holds still, so frames differ by the inspector only.
  director.pause();
  playWith(inspector);
  // Taken with the inspector running but showing nothing, as the picture that must come back once
  // the stats are off.
  const std::vector<uint8_t> before = view_->readPixels();
  EXPECT_EQ(director.getOverlay(), nullptr) << "off, there is nothing to draw";

  inspector.press(InspectorKey::Stats);
  EXPECT_TRUE(director.isDisplayStats());
  playWith(inspector);
  playWith(inspector);
  const std::vector<std::string> texts = overlayTexts();
  // Fatal, because the lines below read texts[0].
  ASSERT_EQ(texts.size(), 1u);
  // rfind with position 0 can match at the very start only, which makes it a test for a prefix.
  EXPECT_EQ(texts[0].rfind("fps ", 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("  draw calls "), std::string::npos) << texts[0];
  EXPECT_NE(texts[0].find("  nodes "), std::string::npos) << texts[0];
  EXPECT_NE(view_->readPixels(), before) << "the stats are drawn over the game";

  inspector.press(InspectorKey::Stats);
  EXPECT_FALSE(director.isDisplayStats());
  EXPECT_EQ(director.getOverlay(), nullptr);
  playWith(inspector);
  // Byte for byte the earlier picture. This can hold only because the paused game draws the same
  // frame each time.
  EXPECT_EQ(view_->readPixels(), before);
}

TEST_F(InspectorTest, OutlinesNameEveryNodeThatTakesTouches) {
  Inspector inspector(*view_);
  inspector.press(InspectorKey::TouchOutlines);
  playWith(inspector);
  const std::vector<std::string> texts = overlayTexts();
  // The overlay's labels carry image names, so a touchable node is looked up by the picture it
  // shows.
  for (const char* image : {"mainscreen_play.png", "setting_sound_on.png"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), image), texts.end())
        << image << " among " << ::testing::PrintToString(texts);
  // Stats and outlines together, then each off: the overlay goes with the last.
  inspector.press(InspectorKey::Stats);
  // A second press turns the outlines off. The stats are still on, so the overlay has to stay.
  inspector.press(InspectorKey::TouchOutlines);
  EXPECT_NE(engine::Director::getInstance()->getOverlay(), nullptr);
  inspector.press(InspectorKey::Stats);
  EXPECT_EQ(engine::Director::getInstance()->getOverlay(), nullptr);
}

// playsNextFrame does more than answer: while paused, a true answer uses up the step asked for. It
// should therefore be called once for each frame, as a second call already says no.
TEST_F(InspectorTest, PausedNoFramePlaysButTheOneStepAskedFor) {
  Inspector inspector(*view_);
  EXPECT_TRUE(inspector.playsNextFrame());
  inspector.press(InspectorKey::Step);
  inspector.press(InspectorKey::Pause);
  EXPECT_FALSE(inspector.playsNextFrame()) << "a step asked before the pause is not kept";
  inspector.press(InspectorKey::Step);
  EXPECT_TRUE(inspector.playsNextFrame());
  EXPECT_FALSE(inspector.playsNextFrame());
  // The same key resumes the game, and frames then play without a step.
  inspector.press(InspectorKey::Pause);
  EXPECT_TRUE(inspector.playsNextFrame());
}

TEST_F(InspectorTest, TheNodeTreeNamesClassImagePlaceAndVisibility) {
  const std::string tree = nodeTree(*engine::Director::getInstance()->getRunningScene());
  EXPECT_EQ(tree.rfind("engine::Scene at (0, 0) 768x1024 z=0 visible\n", 0), 0u) << tree;
  // The newline and two spaces pin the node as a direct child of the scene; the sprite below may
  // sit at any depth.
  EXPECT_NE(tree.find("\n  Main_Screen at "), std::string::npos) << tree;
  EXPECT_NE(tree.find(" engine::Sprite 'mainscreen_play.png' at ("), std::string::npos) << tree;
}

}  // namespace
}  // namespace desktop::testing
