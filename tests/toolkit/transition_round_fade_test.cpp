/*
 * Plays the iris scene change frame by frame and checks its timing, its mask, the input lock and
 * the pixels it puts on screen. The first fixture counts frames until the scenes swap and until
 * the incoming scene runs, with input expected off in between. A separate test measures the hole
 * in the mask picture itself. The last fixture renders a red scene giving way to a blue one and
 * compares whole pictures, while a node in the red scene records the GL scissor box. Both fixtures
 * give the iris one frame to enter before they start counting.
 */
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/input/event_dispatcher.h"
#include "engine/render/asset_lookup.h"
#include "engine/render/png_codec.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/layer_color.h"
#include "engine/scene/scene.h"
#include "tests/render/render_test_support.h"
#include "toolkit/transition_round_fade.h"
#include "toolkit_test_support.h"

namespace toolkit_testing {
namespace {

using engine::RefPtr;
using engine::Scene;

class RoundFadeTest : public ToolkitTest {
 protected:
  bool inputOn() { return director().getEventDispatcher()->isEnabled(); }

  // In both frame fields 0 means "not seen", which cannot be mistaken for a frame because play
  // counts from 1.
  struct Timeline {
    int swapFrame = 0;      // frames after entering until the incoming scene shows
    int endFrame = 0;       // ... until it is the running scene
    float scaleAtSwap = 0;  // the mask's scale on the swap frame
    bool inputStayedOff = true;
  };

  // Plays the iris to `incoming` from the running scene, frame by frame.
  Timeline play(float duration, Scene* incoming) {
    // Holding a reference keeps the iris alive after the incoming scene has replaced it, so the
    // check for a leftover mask can still ask for its children.
    RefPtr<TransitionRoundFade> iris = TransitionRoundFade::create(duration, incoming);
    director().replaceScene(iris.get());
    step();
    Timeline seen;
    engine::Node* mask = iris->getChildByTag(TransitionRoundFade::kMaskTag);
    EXPECT_TRUE(mask);
    if (!mask) return seen;
    // The limit ends the loop if the iris never finishes; the longest case here needs 60 frames. A
    // stuck iris leaves endFrame at 0, which fails the caller's comparison.
    for (int frame = 1; frame <= 200 && !seen.endFrame; ++frame) {
      step();
      if (!seen.swapFrame && incoming->isVisible()) {
        seen.swapFrame = frame;
        seen.scaleAtSwap = mask->getScale();
      }
      if (director().getRunningScene() == incoming) seen.endFrame = frame;
      // The end frame is excluded, since input may be back on by then. Every counted frame before
      // it must find input off.
      if (!seen.endFrame && inputOn()) seen.inputStayedOff = false;
    }
    EXPECT_EQ(iris->getChildByTag(TransitionRoundFade::kMaskTag), nullptr) << "mask left behind";
    return seen;
  }
};

TEST_F(RoundFadeTest, SetsUpTheMaskOverBothScenesAtTheWindowCentre) {
  EXPECT_EQ(TransitionRoundFade::kMaskTag, -86050082);
  RefPtr<Scene> incoming = Scene::create();
  RefPtr<TransitionRoundFade> iris = TransitionRoundFade::create(1.0f, incoming.get());
  // create is handed only the incoming scene; the outgoing one is whatever runs at the time of the
  // call, so the iris has to be made while the old scene is still running.
  EXPECT_EQ(iris->getOutScene(), scene());
  EXPECT_EQ(iris->getColor4B().a, 0);
  director().replaceScene(iris.get());
  step();
  engine::Node* mask = iris->getChildByTag(TransitionRoundFade::kMaskTag);
  ASSERT_TRUE(mask);
  EXPECT_EQ(mask->getLocalZOrder(), 2);
  EXPECT_EQ(mask->getPosition(), engine::Vec2(384, 512));
  EXPECT_FLOAT_EQ(mask->getScale(), 17.0f);
  EXPECT_FALSE(incoming->isVisible());
  EXPECT_FALSE(inputOn());
}

TEST_F(RoundFadeTest, SwapsAtHalfTimeAndEndsWithInputBackOn) {
  struct Case {
    float duration;
    int swapFrame, endFrame;
  };
  // At 60 frames a second 0.1 s is 6 frames, so the swap falls on frame 3 and the end on frame 6;
  // 1 s gives 30 and 60.
  for (const Case& c : {Case{0.1f, 3, 6}, Case{0.5f, 15, 30}, Case{1.0f, 30, 60}}) {
    SCOPED_TRACE(c.duration);
    RefPtr<Scene> incoming = Scene::create();
    const Timeline seen = play(c.duration, incoming.get());
    EXPECT_EQ(seen.swapFrame, c.swapFrame);
    EXPECT_NEAR(seen.scaleAtSwap, 1.0f, 1e-4f) << "the iris is closed when the scenes swap";
    EXPECT_EQ(seen.endFrame, c.endFrame);
    EXPECT_TRUE(seen.inputStayedOff);
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(incoming->isRunning());
  }
}

// Every step rides on the mask: with its picture gone the scene change must
// still happen and give input back.
TEST_F(RoundFadeTest, CompletesWhenTheMaskImageIsMissing) {
  const std::filesystem::path empty = std::filesystem::temp_directory_path() / "iris-no-assets";
  std::filesystem::create_directories(empty);
  // The picture must be looked up afresh, and its stand-in must not outlive the test.
  engine::TextureCache::getInstance().removeAllTextures();
  engine::setAssetRoot(empty.string());
  // If the picture could still be found, the rest would prove nothing about a missing mask.
  ASSERT_EQ(engine::findAsset(TransitionRoundFade::kMaskImage), "");
  RefPtr<Scene> incoming = Scene::create();
  const Timeline seen = play(0.5f, incoming.get());
  engine::setAssetRoot("");
  engine::TextureCache::getInstance().removeAllTextures();
  // These are the frame numbers of the 0.5 second case with the picture present, so its loss must
  // not shift the timing.
  EXPECT_EQ(seen.swapFrame, 15);
  EXPECT_EQ(seen.endFrame, 30);
  EXPECT_TRUE(inputOn());
}

TEST_F(RoundFadeTest, WithNothingRunningStartsFromAnEmptyEnteredScene) {
  // With the director reset there is no running scene to leave, so the iris has to supply an
  // outgoing scene of its own.
  engine::Director::resetInstance();
  RefPtr<Scene> incoming = Scene::create();
  RefPtr<TransitionRoundFade> iris = TransitionRoundFade::create(0.1f, incoming.get());
  ASSERT_TRUE(iris->getOutScene());
  EXPECT_NE(iris->getOutScene(), incoming.get());
  EXPECT_TRUE(iris->getOutScene()->isRunning());
  director().runWithScene(iris.get());
  // One frame to enter and 6 for the 0.1 s fit into 10 with a few to spare.
  step(10);
  EXPECT_EQ(director().getRunningScene(), incoming.get());
  EXPECT_TRUE(inputOn());
}

// The shipped mask: opaque black but for a small round hole, which at 17
// times reaches past the screen's corners.
TEST(IrisMaskImageTest, IsOpaqueButForAHoleThatOpensTheWholeScreenAtSeventeenTimes) {
  const std::string path = engine::findAsset(TransitionRoundFade::kMaskImage);
  ASSERT_NE(path, "");
  engine::Image image;
  std::string error;
  ASSERT_TRUE(engine::readPngFile(path, image, error)) << error;
  ASSERT_EQ(image.width, 768);
  ASSERT_EQ(image.height, 1024);
  // Pixels lie row by row with four bytes each, alpha last. The centre itself is byte (512 * 768 +
  // 384) * 4 + 3 = 1574403.
  auto alphaAt = [&](double dx, double dy) {
    const int x = static_cast<int>(std::floor(384 + dx));
    const int y = static_cast<int>(std::floor(512 + dy));
    return image.rgba[(static_cast<size_t>(y) * 768 + x) * 4 + 3];
  };
  // Rays from the centre: clear out to the hole's edge, opaque past it.
  const double halfDiagonal = std::hypot(384.0, 512.0);
  for (double angle = 0; angle < 6.28; angle += 0.3) {
    const double c = std::cos(angle), s = std::sin(angle);
    EXPECT_EQ(alphaAt(c * 36, s * 36), 0) << angle;
    EXPECT_GT(halfDiagonal / 17, 36.0);
    EXPECT_EQ(alphaAt(c * 44, s * 44), 255) << angle;
  }
  size_t notOpaque = 0;
  for (size_t i = 0; i < image.rgba.size(); i += 4) {
    // An assertion stops at the first coloured pixel instead of reporting up to 786432 of them.
    ASSERT_EQ(image.rgba[i] | image.rgba[i + 1] | image.rgba[i + 2], 0) << "black everywhere";
    if (image.rgba[i + 3] != 255) ++notOpaque;
  }
  // One percent of 768 x 1024 pixels is 7864, while a hole of radius 40 takes up about 5027.
  EXPECT_LT(notOpaque, image.rgba.size() / 4 / 100) << "at its own size it covers nearly all";
}

// The same iris with its scenes drawn whole under the mask.
class UncutRoundFade : public TransitionRoundFade {
 public:
  static UncutRoundFade* create(float duration, Scene* scene) {
    auto* transition = new UncutRoundFade();
    transition->initWithDuration(duration, scene);
    transition->autorelease();
    return transition;
  }

 protected:
  // Answering with the whole view leaves the mask alone to hide the scenes, which gives the
  // reference picture for the cut version.
  engine::Rect scenesShowIn(const engine::Rect& view) const override { return view; }
};

// Notes the scissor box GL holds where it stands in the scene's drawing
// (none: the test is off).
class ScissorProbe : public engine::Node {
 public:
  static ScissorProbe* create() { return engine::createInitialized<ScissorProbe>(); }
  // The state is read inside a renderer command, so the query takes its place among the scene's
  // other drawing commands. The command captures this node, which must still exist when it runs.
  void draw(engine::Renderer& renderer, const engine::AffineTransform&) override {
    renderer.addCustomCommand([this] {
      // Clearing first keeps an earlier frame's box from passing for this one's when the test is
      // off.
      box.reset();
      if (!glIsEnabled(GL_SCISSOR_TEST)) return;
      box.emplace();
      glGetIntegerv(GL_SCISSOR_BOX, box->data());
    });
  }
  std::optional<std::array<GLint, 4>> box;
};

class RoundFadePictureTest : public engine::testing::RenderTest {
 protected:
  // Red running, the iris under way to blue in the game's design size.
  void startIris(const engine::Color3B& colour, bool cut = true) {
    // The view is 64 x 64 pixels, so a pixel covers 768 / 64 = 12 design units across and 1024 /
    // 64 = 16 up. ExactFit stretches each axis on its own, and the round hole shows as an ellipse.
    view()->setDesignResolutionSize({768, 1024}, engine::ResolutionPolicy::ExactFit);
    engine::Director::getInstance()->replaceScene(red());
    renderFrame();
    Scene* blue = Scene::create();
    blue->addChild(engine::LayerColor::create({0, 0, 255, 255}));
    // The cast gives both branches one pointer type, without which the conditional would not
    // compile.
    engine::Director::getInstance()->replaceScene(
        cut ? TransitionRoundFade::create(1.0f, blue, colour)
            : static_cast<engine::TransitionScene*>(UncutRoundFade::create(1.0f, blue)));
    renderFrame();
  }
  Scene* red() {
    Scene* scene = Scene::create();
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    // A new probe is made for each red scene and sits only there, so once the blue scene is shown
    // it keeps the last box it read.
    probe_ = ScissorProbe::create();
    scene->addChild(probe_.get());
    return scene;
  }
  std::vector<uint8_t> frames(int count) {
    for (int i = 0; i < count; ++i) renderFrame();
    return view()->readPixels();
  }
  RefPtr<ScissorProbe> probe_;
};

TEST_F(RoundFadePictureTest, ClosesOnTheOldSceneAndOpensOnTheNewOne) {
  startIris(engine::Color3B::black());
  const engine::Color4B red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
  renderFrame();
  EXPECT_TRUE(engine::testing::near(pixel(0, 0), red)) << "open at first: corners show";
  EXPECT_TRUE(engine::testing::near(pixel(63, 63), red));
  frames(29);
  EXPECT_TRUE(engine::testing::near(pixel(0, 0), black)) << "closed at half time";
  EXPECT_TRUE(engine::testing::near(pixel(63, 40), black));
  EXPECT_TRUE(engine::testing::near(pixel(32, 32), blue)) << "the new scene through the hole";
  // This makes 59 of the 60 frames: the iris is almost fully open but has not ended.
  frames(29);
  EXPECT_TRUE(engine::testing::near(pixel(0, 0), blue));
  EXPECT_TRUE(engine::testing::near(pixel(63, 63), blue));
}

TEST_F(RoundFadePictureTest, TheScenesAreCutToTheHoleAndLookTheSame) {
  // Indexed by the bool below: seen[1] holds the cut pictures and seen[0] the uncut ones.
  std::vector<std::vector<uint8_t>> seen[2];
  std::vector<std::optional<std::array<GLint, 4>>> boxes;
  for (const bool cut : {true, false}) {
    startIris(engine::Color3B::black(), cut);
    // The old scene's half: open past the screen at first, nearly closed last.
    for (int frame = 1; frame < 30; frame += 4) {
      // Each pass draws four frames and keeps only the last picture, with the box the probe last
      // read.
      seen[cut].push_back(frames(4));
      if (cut) boxes.push_back(probe_->box);
    }
    // The second run must start from the same state as the first, or the pictures could not be
    // compared.
    engine::Director::resetInstance();
    freshScene();
  }
  ASSERT_EQ(seen[0].size(), seen[1].size());
  for (size_t i = 0; i < seen[0].size(); ++i) {
    SCOPED_TRACE(i);
    size_t differing = 0;
    // A channel may differ by 1 for rounding. Counting the rest gives one failure per picture
    // instead of one per byte.
    for (size_t k = 0; k < seen[0][i].size(); ++k)
      if (std::abs(int(seen[0][i][k]) - int(seen[1][i][k])) > 1) ++differing;
    EXPECT_EQ(differing, 0u);
  }
  // At 17 times the 80 texel hole spans 1360 units, more than either side of the 768 x 1024 view,
  // so at first there is nothing to cut.
  EXPECT_FALSE(boxes.front()) << "the hole still reaches past the screen";
  ASSERT_TRUE(boxes.back()) << "nearly closed";
  // The hole, 80 texels across at about twice its size: about 11 of 64 pixels.
  const std::array<GLint, 4> box = *boxes.back();
  // At scale 1 the hole is 80 / 12, about 6.7 pixels wide, and at 3 times it is 20, so these
  // bounds accept a nearly closed iris and reject an open one.
  EXPECT_GT(box[2], 4);
  EXPECT_LT(box[2], 24);
  EXPECT_NEAR(box[0] + box[2] / 2.0, 32, 1) << "about the centre";
  EXPECT_NEAR(box[1] + box[3] / 2.0, 32, 1);
}

TEST_F(RoundFadePictureTest, TheColourChangesNothingOnScreen) {
  startIris(engine::Color3B::black());
  // The two calls run in the order written, so the pictures are those of frames 15 and 30 out of
  // 60.
  const std::vector<uint8_t> quarter = frames(15), half = frames(15);
  engine::Director::resetInstance();
  freshScene();
  startIris({255, 255, 255});
  EXPECT_EQ(frames(15), quarter);
  EXPECT_EQ(frames(15), half);
}

}  // namespace
}  // namespace toolkit_testing
